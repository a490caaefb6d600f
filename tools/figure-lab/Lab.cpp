#include "figure-lab/Lab.h"

#include <QImage>
#include <QPainter>
#include <charconv>
#include <cmath>
#include <vector>

#include "activities/figures/FigureTexts.h"
#include "figure/view/LabelMarkup.h"
#include "figure/view/Painter.h"
#include "figure/view/ViewMapping.h"

namespace figurelab {

using figure::view::Hand;

namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    s = trimBlanks(s);
    while (!s.empty()) {
        std::size_t end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s = trimBlanks(s.substr(end));
    }
    return out;
}

std::optional<std::vector<double>> numbers(const std::vector<std::string_view>& ws,
                                           std::size_t first, std::size_t count) {
    if (ws.size() != first + count) return std::nullopt;
    std::vector<double> out;
    for (std::size_t i = first; i < ws.size(); ++i) {
        auto n = parseNumber(ws[i]);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

std::string error(std::string_view message) {
    return "error: " + std::string(message);
}

// The value of a named object, looked up among those the painter sees.
const figure::Value* findValue(const figure::Figure& f, std::string_view name,
                               std::optional<figure::Value>& storage) {
    f.forEachObject([&](const figure::ObjectView& o) {
        if (o.name == name) storage = o.value;
    });
    return storage ? &*storage : nullptr;
}

}  // namespace

std::string formatNumber(double value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    if (ec != std::errc()) return "nan";
    return std::string(buffer, end);
}

std::optional<double> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

Lab::Lab(figure::Figure figure)
    : figure_(std::make_unique<figure::Figure>(std::move(figure))),
      scene_(std::make_unique<figure::view::FigureScene>(*figure_)) {}
Lab::Lab(Lab&&) noexcept = default;
Lab& Lab::operator=(Lab&&) noexcept = default;
Lab::~Lab() = default;

std::variant<Lab, figure::Error> Lab::fromText(std::string_view text) {
    auto read = figure::Figure::read(text);
    if (auto* e = std::get_if<figure::Error>(&read)) return *e;
    return Lab(std::move(std::get<figure::Figure>(read)));
}

std::variant<std::string, std::string> Lab::activityText(int activity) {
    std::string_view text = activities::activityFigureText(activity);
    if (text.empty()) {
        return std::variant<std::string, std::string>(
            std::in_place_index<1>, "activity " + std::to_string(activity) + " has no figure text");
    }
    return std::variant<std::string, std::string>(std::in_place_index<0>, std::string(text));
}

std::optional<std::string> Lab::run(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trimBlanks(line).empty() || trimBlanks(line).front() == '#') return std::nullopt;
    line.remove_prefix(line.find_first_not_of(" \t"));
    const std::size_t blank = line.find(' ');
    const std::string_view verb = line.substr(0, blank);
    // Everything after the first blank, leading blanks kept (figure lines begin with some).
    const std::string_view rest = blank == std::string_view::npos ? "" : line.substr(blank + 1);
    const std::vector<std::string_view> ws = words(line);
    const figure::view::ViewMapping mapping(figure_->window(), QSizeF(viewSize_));

    if (verb == "apply") {
        if (figure::Status s = figure_->apply(rest)) return error(s->message);
        return "ok";
    }
    if (verb == "value" || verb == "pos" || verb == "drawn") {
        if (ws.size() != 2) return error(std::string(verb) + " takes one name");
        const std::string_view name = ws[1];
        if (verb == "value") {
            if (auto n = figure_->number(name)) return formatNumber(*n);
        } else if (verb == "pos") {
            if (auto p = figure_->point(name)) return formatNumber(p->x) + " " + formatNumber(p->y);
        }
        if (!figure_->has(name)) return error("no object " + std::string(name));
        if (verb == "drawn") return figure_->isDrawn(name) ? "yes" : "no";
        std::optional<figure::Value> storage;
        const figure::Value* value = findValue(*figure_, name, storage);
        if (value && figure::isDefined(*value)) {
            const bool right = verb == "value" ? std::holds_alternative<figure::NumberValue>(*value)
                                               : std::holds_alternative<figure::PointValue>(*value);
            if (!right) {
                return error(std::string(name) + " is not a " +
                             (verb == "value" ? "number" : "point"));
            }
        }
        return "undefined";
    }
    if (verb == "label") {
        if (ws.size() != 2) return error("label takes one name");
        if (!figure_->has(ws[1])) return error("no object " + std::string(ws[1]));
        std::optional<std::string> shown;
        scene_->forEachObject([&](const figure::ObjectView& o) {
            if (o.name != ws[1] || o.style.hidden ||
                !std::holds_alternative<figure::PointValue>(o.value)) {
                return;
            }
            auto runs = figure::view::pointLabel(
                o, [this](std::string_view n) { return figure_->number(n); });
            if (runs) shown = figure::view::plainLabel(*runs);
        });
        return shown && !shown->empty() ? *shown : "none";
    }
    if (verb == "drag") {
        auto xy = numbers(ws, 2, 2);
        if (ws.size() < 2 || !xy) return error("usage: drag NAME X Y");
        switch (figure_->drag(ws[1], {(*xy)[0], (*xy)[1]})) {
            case figure::DragResult::Ok:
                return "ok";
            case figure::DragResult::Locked:
                return "locked";
            case figure::DragResult::NotFree:
                return error(std::string(ws[1]) + " is not a free object");
            case figure::DragResult::Unknown:
                return error("no object " + std::string(ws[1]));
        }
        return error("drag failed");
    }
    if (verb == "mouse" || verb == "touch") {
        auto v = numbers(ws, 1, 4);
        if (!v) return error("usage: " + std::string(verb) + " X1 Y1 X2 Y2");
        const QPointF from = mapping.toView({(*v)[0], (*v)[1]});
        const QPointF to = mapping.toView({(*v)[2], (*v)[3]});
        const bool touch = verb == "touch";
        if (!hand_.press(*scene_, mapping, from,
                         figure::view::hitTolerancePx(mapping.size(), touch),
                         touch ? figure::view::kTouchReachPx : figure::view::kMouseReachPx))
            return "none";
        const std::string grabbed = hand_.grabbed()->moved;
        hand_.move(*scene_, mapping, to);
        hand_.release(*scene_, mapping, to);
        return grabbed;
    }
    if (verb == "pick") {
        auto v = numbers(ws, 1, 2);
        if (!v) return error("usage: pick X Y");
        auto grab = Hand::pick(*scene_, mapping, mapping.toView({(*v)[0], (*v)[1]}),
                               figure::view::hitTolerancePx(mapping.size(), false));
        return grab ? grab->moved : "none";
    }
    if (verb == "command") {
        return std::to_string(figure_->command(trimBlanks(rest)));
    }
    if (verb == "key") {
        if (ws.size() != 2) return error("usage: key R|Tab|Shift+Tab|[Shift+]Left|Right|Up|Down");
        std::string_view key = ws[1];
        if (key == "R" || key == "r") {
            figure_->restoreMemo();
            return "ok";
        }
        if (key == "Tab" || key == "Shift+Tab") {
            if (!hand_.focusNext(*scene_, key == "Tab")) return "none";
            return hand_.focused();
        }
        double step = figure::view::kKeyStepPx;
        if (key.starts_with("Shift+")) {
            key.remove_prefix(6);
            step = 1;
        }
        QPointF delta;
        if (key == "Left") {
            delta = {-step, 0};
        } else if (key == "Right") {
            delta = {step, 0};
        } else if (key == "Up") {
            delta = {0, -step};
        } else if (key == "Down") {
            delta = {0, step};
        } else {
            return error("unknown key " + std::string(ws[1]));
        }
        return hand_.nudge(*scene_, mapping, delta) ? "ok" : "none";
    }
    if (verb == "view") {
        auto v = numbers(ws, 1, 2);
        if (!v || (*v)[0] < 1 || (*v)[1] < 1 || (*v)[0] > 16384 || (*v)[1] > 16384 ||
            (*v)[0] != std::floor((*v)[0]) || (*v)[1] != std::floor((*v)[1])) {
            return error("usage: view W H (whole pixels, 1 to 16384)");
        }
        viewSize_ = QSize(static_cast<int>((*v)[0]), static_cast<int>((*v)[1]));
        return "ok";
    }
    if (verb == "render") {
        const std::string_view file = trimBlanks(rest);
        if (file.empty()) return error("usage: render FILE.png");
        QImage image(viewSize_, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            figure::view::paintScene(painter, *scene_, mapping);
        }
        const QString path = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
        if (!image.save(path, "PNG")) return error("cannot write " + std::string(file));
        return "ok";
    }
    return error("unknown command " + std::string(verb));
}

}  // namespace figurelab
