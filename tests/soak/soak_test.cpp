// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The twelve figures under a long run of random use: drags of any free object to any point of
// the window, the pupil's hand pressing and moving anywhere in the view, the keyboard, the R key,
// and, halfway, the completion the window sends to a solved figure. After every step no value
// holds a NaN or an infinity, the variables that decide success are 0 or 1, every held point sits
// on what holds it, the variables the completion froze keep their values, and a locked object
// has moved only because something it is built on moved. A figure is painted now and then.
//
// TRIVELLE_SOAK_STEPS sets the steps per activity (3000 by default; a run longer than 5000 steps
// is a series of fresh figures, each completed halfway), TRIVELLE_SOAK_SEED the seed. A failure
// prints both, and the two together replay the run exactly on the same build.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "activities/ActivityReader.h"
#include "activities/FigureTexts.h"
#include "figure/model/figure.h"
#include "figure/view/Hand.h"
#include "figure/view/Scene.h"
#include "figure/view/ScenePainter.h"
#include "figure/view/ViewMapping.h"
#include "platform/PaintResources.h"
#include "platform/qt/QtBackend.h"
#include "shell/NumberFormat.h"

namespace {

using figure::DragResult;
using figure::Figure;
using figure::Value;
using figure::Vec;
using figure::view::FigureScene;
using figure::view::Hand;
using figure::view::ViewMapping;

constexpr long kDefaultSteps = 3000;
constexpr long kLifeSteps = 5000;
constexpr std::uint64_t kDefaultSeed = 20261231;

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

// Every number a value holds, in a fixed order. A value kind added to the engine stops the build
// here until the soak reads it too.
template <class F>
void forEachNumber(const Value& value, F&& f) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_same_v<T, figure::NumberValue>) {
                f(v.v);
            } else if constexpr (std::is_same_v<T, figure::PointValue>) {
                f(v.p.x), f(v.p.y);
            } else if constexpr (std::is_same_v<T, figure::VectorValue>) {
                f(v.v.x), f(v.v.y);
            } else if constexpr (std::is_same_v<T, figure::LineValue> ||
                                 std::is_same_v<T, figure::SegmentValue>) {
                f(v.a.x), f(v.a.y), f(v.b.x), f(v.b.y);
            } else if constexpr (std::is_same_v<T, figure::RayValue>) {
                f(v.origin.x), f(v.origin.y), f(v.through.x), f(v.through.y);
            } else if constexpr (std::is_same_v<T, figure::CircleValue>) {
                f(v.centre.x), f(v.centre.y), f(v.radius);
            } else if constexpr (std::is_same_v<T, figure::ArcValue>) {
                f(v.centre.x), f(v.centre.y), f(v.radius), f(v.start), f(v.sweep);
            } else if constexpr (std::is_same_v<T, figure::PolygonValue>) {
                for (const Vec& p : v.vertices) f(p.x), f(p.y);
            } else if constexpr (std::is_same_v<T, figure::FrameValue>) {
                f(v.min.x), f(v.min.y), f(v.max.x), f(v.max.y);
            } else {
                static_assert(!sizeof(T), "a value kind the soak does not read");
            }
        },
        value);
}

// The whole figure at one moment, flat, so that taking it thousands of times reuses its buffers.
struct Snapshot {
    std::vector<std::string> names;
    std::vector<std::size_t> kinds;
    std::vector<std::size_t> begin;  // into numbers; one more entry than objects
    std::vector<double> numbers;
    std::vector<char> free, locked;
    std::size_t count = 0;

    void take(const Figure& figure) {
        count = 0;
        numbers.clear();
        begin.assign(1, 0);
        figure.forEachObject([&](const figure::ObjectView& o) {
            if (names.size() <= count) {
                names.emplace_back();
                kinds.emplace_back();
                free.emplace_back();
                locked.emplace_back();
            }
            names[count].assign(o.name);
            kinds[count] = o.value.index();
            free[count] = o.isFree;
            locked[count] = o.isLocked;
            forEachNumber(o.value, [&](double x) { numbers.push_back(x); });
            begin.push_back(numbers.size());
            ++count;
        });
    }
    std::size_t size(std::size_t i) const { return begin[i + 1] - begin[i]; }
    double at(std::size_t i, std::size_t k) const { return numbers[begin[i] + k]; }
    std::optional<double> number(std::size_t i) const {
        if (kinds[i] != Value(figure::NumberValue{}).index()) return std::nullopt;
        return at(i, 0);
    }
};

bool close(double a, double b) {
    return a == b || std::abs(a - b) <= 1e-9 * (1 + std::max(std::abs(a), std::abs(b)));
}

// Whether object i of a and object i of b hold the same value. Both snapshots must list the same
// objects (no line applied in between).
bool sameValue(const Snapshot& a, const Snapshot& b, std::size_t i) {
    if (a.kinds[i] != b.kinds[i] || a.size(i) != b.size(i)) return false;
    for (std::size_t k = 0; k < a.size(i); ++k)
        if (!close(a.at(i, k), b.at(i, k))) return false;
    return true;
}

bool sameObjects(const Snapshot& a, const Snapshot& b) {
    if (a.count != b.count) return false;
    for (std::size_t i = 0; i < a.count; ++i)
        if (a.names[i] != b.names[i]) return false;
    return true;
}

std::string describe(const Snapshot& s, std::size_t i) {
    std::ostringstream out;
    out << s.names[i] << " (kind " << s.kinds[i] << ") =";
    for (std::size_t k = 0; k < s.size(i); ++k) out << ' ' << s.at(i, k);
    if (s.size(i) == 0) out << " undefined";
    return out.str();
}

enum class Flag { None, Variable, NumberNamedLikeOne };

// The variables whose value says whether the drawing, or one part of it, is right: test and
// tst1, tst2, ...; and t1, t2, ... when they are numbers (activity 10 has a point t21).
Flag successFlag(std::string_view name) {
    auto digitsAfter = [&](std::size_t n) {
        return name.size() > n &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(n), name.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name == "test" || (name.starts_with("tst") && digitsAfter(3))) return Flag::Variable;
    if (name.starts_with("t") && digitsAfter(1)) return Flag::NumberNamedLikeOne;
    return Flag::None;
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

// Calls `visit` with each line of a text.
template <class F>
void forEachLine(std::string_view text, F&& visit) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line);
        from = end + 1;
    }
}

// The objects the R key puts back: those of the last memo line, whether from the figure text or
// from a line applied since.
void readMemo(std::string_view text, std::set<std::string>& memo) {
    static constexpr std::string_view kMemo = "position mémorisée de ";
    forEachLine(text, [&](std::string_view line) {
        const auto at = line.find(kMemo);
        if (at == std::string_view::npos) return;
        memo.clear();
        std::string_view names = line.substr(at + kMemo.size());
        while (!names.empty()) {
            const auto comma = names.find(',');
            memo.insert(trimmed(names.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            names.remove_prefix(comma + 1);
        }
    });
}

// The held points and what holds each ("Le point M doit coller au point I"); a later line for
// the same point replaces the earlier one.
void readMagnets(std::string_view text, std::map<std::string, std::string>& magnets) {
    static constexpr std::string_view kPoint = "Le point ";
    static constexpr std::string_view kHeld = " doit coller au point ";
    forEachLine(text, [&](std::string_view line) {
        line = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        const auto held = line.find(kHeld);
        if (!line.starts_with(kPoint) || held == std::string_view::npos) return;
        magnets[trimmed(line.substr(kPoint.size(), held - kPoint.size()))] =
            trimmed(line.substr(held + kHeld.size()));
    });
}

// "tst2 = 1", "test=1": a completion line that makes a variable a constant.
std::optional<std::pair<std::string, double>> constantLine(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string name = trimmed(line.substr(0, eq));
    const std::string number = trimmed(line.substr(eq + 1));
    if (successFlag(name) != Flag::Variable || number.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (!end || *end != '\0') return std::nullopt;
    return std::pair{name, value};
}

// A drag that a pupil who found the answer makes: the object onto one of the targets.
struct Aim {
    const char* moved;
    std::vector<std::string> targets;
};
// One way to solve an activity; some have several (which altitude, which side of the point).
using Solution = std::vector<Aim>;

// M on a crossing of one altitude, and the line (MN) perpendicular to the opposite side; the
// altitude from `first` ('A', 'B' or 'C') first.
std::vector<Solution> altitudes(const char* moved, char first, std::vector<std::string> fromA,
                                std::vector<std::string> fromB, std::vector<std::string> fromC) {
    std::vector<Solution> ways = {{{moved, std::move(fromA)}, {"N0", {"N2", "N'2"}}},
                                  {{moved, std::move(fromB)}, {"N0", {"N3", "N'3"}}},
                                  {{moved, std::move(fromC)}, {"N0", {"N1", "N'1"}}}};
    std::rotate(ways.begin(), ways.begin() + (first - 'A'), ways.end());
    return ways;
}

// By activity, the right way first. Activities 5 to 7 take only one of the altitudes; the others
// are tried too, as a pupil would. Activity 9's driver N01 has no named target.
const std::vector<Solution>& solutions(int activity) {
    static const std::vector<Solution> table[13] = {
        {},
        {{{"M0", {"I"}}}},
        {{{"M0", {"M1"}}, {"N0", {"N1"}}}},
        {{{"M0", {"M1"}}, {"N0", {"N1"}}}},
        altitudes("M", 'A', {"S1", "S4"}, {"S3", "S6"}, {"S2", "S5"}),
        altitudes("M", 'B', {"S1", "S4"}, {"S3", "S6"}, {"S2", "S5"}),
        altitudes("M", 'C', {"S1", "S4"}, {"S3", "S6"}, {"S2", "S5"}),
        altitudes("M0", 'B', {"S5", "S6"}, {"S2", "S3"}, {"S1", "S4"}),
        {{{"M0", {"S"}}, {"N0", {"N1", "N2"}}}},
        {},
        {{{"M01", {"M1"}}, {"N01", {"N1", "N2"}}}},
        {{{"E0", {"A1"}}, {"F0", {"F1"}}}},
        {{{"N", {"S"}}}},
    };
    return table[activity];
}

enum class StepKind { Drag, DragNotFree, Hand, Keyboard, RestoreMemo };

class Soak {
  public:
    Soak(int activity, long steps, std::uint64_t baseSeed, bool report = true)
        : report_(report),
          activity_(activity),
          steps_(steps),
          baseSeed_(baseSeed),
          random_(baseSeed * 1000003u + static_cast<std::uint64_t>(activity)) {}

    void run() {
        const auto started = std::chrono::steady_clock::now();
        for (step_ = 0; step_ < steps_ && !failed_; ++step_) {
            // A long run is a series of lives, each a fresh figure completed halfway.
            const long inLife = step_ % kLifeSteps;
            const long lifeSteps = std::min(kLifeSteps, steps_ - (step_ - inLife));
            if (inLife == 0) startLife();
            if (!failed_ && inLife == lifeSteps / 2) complete();
            if (failed_) break;
            randomStep();
            if (figure_->number("test") == 1.0) ++solvedSteps_;
            if (step_ % 64 == 0) paint();
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - started)
                            .count();
        if (!report_) return;
        std::cout << "activity " << activity_ << ": " << step_ << " steps in " << lives_
                  << " lives (" << drags_ << " drags, " << handMoves_ << " hand moves in "
                  << gestures_ << " presses, " << grabs_ << " of them grabbing, " << nudges_
                  << " keys, " << restores_ << " R), " << locksHeld_ << " drags refused by a lock, "
                  << lockedCarried_ << " locked objects carried along, test = 1 after "
                  << solvedSteps_ << " steps; completions:";
        for (const auto& [how, count] : completions_)
            std::cout << ' ' << count << " x " << how << ';';
        std::cout << ' ' << ms << " ms\n";
    }

    // The figure as the run left it, to compare two runs.
    const Snapshot& last() const { return now_; }

  private:
    // Every failure says how to replay the run.
    std::string where() const {
        std::ostringstream out;
        out << "activity " << activity_ << ", step " << step_ << " (" << what_
            << "); replay with TRIVELLE_SOAK_SEED=" << baseSeed_
            << " TRIVELLE_SOAK_STEPS=" << steps_;
        return out.str();
    }
    void startLife() {
        what_ = "reading the figure";
        auto read = Figure::read(activities::activityFigureText(activity_));
        if (auto* error = std::get_if<figure::Error>(&read)) {
            return fail("the figure does not read, line " + std::to_string(error->line) + ": " +
                        error->message);
        }
        hand_ = Hand();
        scene_.reset();
        figure_.emplace(std::move(std::get<Figure>(read)));
        scene_.emplace(*figure_);
        memo_.clear();
        readMemo(figure_->text(), memo_);
        magnets_.clear();
        readMagnets(figure_->text(), magnets_);
        // Activity 9 moves its points by sums of snapping vectors instead.
        if (magnets_.empty() != (activity_ == 9)) return fail("magnetism lines misread");
        frozen_.clear();
        upstream_.clear();
        ++lives_;
        now_.take(*figure_);
        checkState("the figure as read");
    }

    void fail(const std::string& message) {
        ADD_FAILURE() << where() << ": " << message;
        failed_ = true;
    }

    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random_);
    }
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    bool chance(double p) { return uniform(0, 1) < p; }

    // The square of the frame that the figure shows, as the view maps it.
    Vec randomWindowPoint() {
        const figure::ViewWindow w = figure_->window();
        const double side = w.xmax - w.xmin;
        if (chance(0.02)) {
            // Far beyond the window: a drag that overshoots must not break the figure.
            const double far = side * std::pow(10.0, uniform(1, 6));
            return {uniform(-far, far), uniform(-far, far)};
        }
        return {uniform(w.xmin, w.xmax), uniform(w.ymax - side, w.ymax)};
    }
    Vec nearSomePoint() {
        std::vector<std::size_t> points;
        for (std::size_t i = 0; i < now_.count; ++i)
            if (now_.kinds[i] == Value(figure::PointValue{}).index()) points.push_back(i);
        if (points.empty()) return randomWindowPoint();
        const std::size_t i = points[pick(points.size())];
        // Now and then exactly onto it: coincident points are where degenerate values come from.
        const double jitter = chance(0.25) ? 0.0 : 0.03;
        return {now_.at(i, 0) + uniform(-jitter, jitter), now_.at(i, 1) + uniform(-jitter, jitter)};
    }
    ViewMapping randomMapping() {
        // A window squeezed to almost nothing still gets the pupil's clicks.
        static constexpr graphics::SizeF kSizes[] = {
            {600, 600}, {960, 640}, {420, 560}, {1500, 1000}, {3, 2}};
        return ViewMapping(figure_->window(), kSizes[pick(std::size(kSizes))]);
    }
    graphics::PointF randomViewPoint(const ViewMapping& mapping) {
        const graphics::SizeF size = mapping.size();
        // A drag may leave the widget; it keeps receiving the moves.
        const double margin = chance(0.05) ? 0.5 : 0.0;
        return {uniform(-margin, 1 + margin) * size.width,
                uniform(-margin, 1 + margin) * size.height};
    }
    // Mostly where the pupil would press: on a point, or near it.
    graphics::PointF pressPoint(const ViewMapping& mapping) {
        const double r = uniform(0, 1);
        if (r < 0.55) {
            const auto movable = Hand::movablePoints(*scene_);
            if (!movable.empty()) {
                if (auto p = figure_->point(movable[pick(movable.size())].shown)) {
                    const graphics::PointF q = mapping.toView(*p);
                    return q + graphics::PointF(uniform(-10, 10), uniform(-10, 10));
                }
            }
        } else if (r < 0.7) {
            std::vector<std::size_t> points;
            for (std::size_t i = 0; i < now_.count; ++i)
                if (now_.kinds[i] == Value(figure::PointValue{}).index()) points.push_back(i);
            if (!points.empty()) {
                const std::size_t i = points[pick(points.size())];
                return mapping.toView({now_.at(i, 0), now_.at(i, 1)}) +
                       graphics::PointF(uniform(-4, 4), uniform(-4, 4));
            }
        }
        return randomViewPoint(mapping);
    }

    void randomStep() {
        const double r = uniform(0, 1);
        if (r < 0.36) return dragFree();
        if (r < 0.40) return dragNotFree();
        if (r < 0.86) return handGesture();
        if (r < 0.92) return keyboard();
        return restore();
    }

    void dragFree() {
        const std::vector<std::string> free = figure_->freeObjects();
        if (free.empty()) return dragNotFree();
        const std::string name = free[pick(free.size())];
        // Often onto another point, within its snapping distance, so that the snapped and the
        // solved states come up too.
        const Vec target = chance(0.4) ? nearSomePoint() : randomWindowPoint();
        std::ostringstream what;
        what << "drag of " << name << " to (" << target.x << ", " << target.y << ")";
        what_ = what.str();
        const bool locked = isLocked(name);
        before_ = now_;
        const DragResult result = figure_->drag(name, target);
        ++drags_;
        now_.take(*figure_);
        if (locked) {
            ++locksHeld_;
            if (result != DragResult::Locked) fail("a locked object accepted a drag");
            checkUnchanged("a refused drag");
        } else if (result != DragResult::Ok) {
            fail("a free object refused a drag: result " +
                 std::to_string(static_cast<int>(result)));
        }
        checkState(StepKind::Drag, name);
    }

    // Asking to drag what is not free is an error that leaves the figure as it is.
    void dragNotFree() {
        std::vector<std::size_t> bound;
        for (std::size_t i = 0; i < now_.count; ++i)
            if (!now_.free[i]) bound.push_back(i);
        const bool unknown = bound.empty() || chance(0.2);
        const std::string name =
            unknown ? std::string("Zz9") : now_.names[bound[pick(bound.size())]];
        what_ = "drag of the " + std::string(unknown ? "unknown name " : "bound object ") + name;
        before_ = now_;
        const DragResult result = figure_->drag(name, randomWindowPoint());
        now_.take(*figure_);
        // The objects inside a macro's instance are not the figure's own names.
        const bool refused =
            unknown ? result == DragResult::Unknown
                    : result == DragResult::NotFree ||
                          (result == DragResult::Unknown && name.find(':') != std::string::npos);
        if (!refused) fail("result " + std::to_string(static_cast<int>(result)));
        checkUnchanged("a refused drag");
        checkState(StepKind::DragNotFree, {});
    }

    // A press, a few moves and a release, through the same hand the widget uses.
    void handGesture() {
        const ViewMapping mapping = randomMapping();
        const double tolerance =
            chance(0.2) ? figure::view::kTouchTolerancePx : figure::view::kMouseTolerancePx;
        const graphics::PointF at = pressPoint(mapping);
        std::ostringstream what;
        what << "press at (" << at.x << ", " << at.y << ") px in " << mapping.size().width << "x"
             << mapping.size().height;
        what_ = what.str();
        before_ = now_;
        const bool grabbed = hand_.press(*scene_, mapping, at, tolerance);
        ++gestures_;
        now_.take(*figure_);
        checkUnchanged("a press");
        if (failed_) return;
        if (!grabbed) return;
        ++grabs_;
        const std::string moved = hand_.grabbed()->moved;
        if (isLocked(moved)) return fail("the hand took hold of the locked object " + moved);
        if (!isFree(moved)) return fail("the hand took hold of " + moved + ", not free");
        const int moves = 1 + static_cast<int>(pick(6));
        for (int m = 0; m <= moves && !failed_; ++m) {
            const graphics::PointF to = randomViewPoint(mapping);
            std::ostringstream move;
            move << (m == moves ? "release" : "move") << " of " << hand_.grabbed()->shown
                 << " (moving " << moved << ") to (" << to.x << ", " << to.y << ") px";
            what_ = move.str();
            before_ = now_;
            if (m == moves) {
                hand_.release(*scene_, mapping, to);
            } else {
                hand_.move(*scene_, mapping, to);
            }
            ++handMoves_;
            now_.take(*figure_);
            checkState(StepKind::Hand, moved);
        }
        hand_.cancel();
    }

    void keyboard() {
        const ViewMapping mapping = randomMapping();
        if (chance(0.3)) hand_.focusNext(*scene_, chance(0.7));
        const double step = chance(0.2) ? 1 : figure::view::kKeyStepPx;
        static constexpr graphics::PointF kArrows[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const graphics::PointF delta = kArrows[pick(std::size(kArrows))] * step;
        // The object the key will move, as the hand will find it.
        std::string moved;
        for (const auto& grab : Hand::movablePoints(*scene_))
            if (grab.shown == hand_.focused() || (hand_.focused().empty() && moved.empty()))
                moved = grab.moved;
        what_ = "arrow key on " +
                (hand_.focused().empty() ? std::string("(no focus)") : hand_.focused());
        before_ = now_;
        hand_.nudge(*scene_, mapping, delta);
        ++nudges_;
        now_.take(*figure_);
        if (!moved.empty() && isLocked(moved))
            fail("the keyboard moves the locked object " + moved);
        checkState(StepKind::Keyboard, moved);
    }

    void restore() {
        what_ = "R key";
        before_ = now_;
        figure_->restoreMemo();
        ++restores_;
        now_.take(*figure_);
        checkState(StepKind::RestoreMemo, {});
        if (failed_ || !chance(0.3)) return;
        what_ = "R key again";
        before_ = now_;
        figure_->restoreMemo();
        now_.take(*figure_);
        checkUnchanged("a second R key");
        checkState(StepKind::RestoreMemo, {});
    }

    // What a pupil who found the answer does: each driver dragged onto a point of the solution
    // (one of them, where there are several). The window completes only a solved figure.
    void solve() {
        const std::vector<Solution>& ways = solutions(activity_);
        if (ways.empty()) return;
        // Life after life, each way in turn.
        for (const Aim& aim : ways[static_cast<std::size_t>(lives_ - 1) % ways.size()]) {
            const std::string target = aim.targets[pick(aim.targets.size())];
            what_ = "solving: drag of " + std::string(aim.moved) + " onto " + target;
            const std::optional<Vec> at = figure_->point(target);
            if (!at) continue;
            before_ = now_;
            figure_->drag(aim.moved, *at);
            now_.take(*figure_);
            checkState(StepKind::Drag, aim.moved);
        }
    }

    // The lines the window sends once the drawing passed its test.
    void complete() {
        what_ = "completion";
        hand_.cancel();
        // One life in five is completed as it stands, which the window never does, to see the
        // lines also apply to a figure that is not solved.
        if (lives_ % 5 != 0) solve();
        std::string how = figure_->number("test") == 1.0 ? "solved" : "unsolved";
        auto send = [&](const std::string& line) {
            if (failed_) return;
            if (const figure::Status error = figure_->apply(line))
                return fail("the completion line \"" + line + "\" is refused: " + error->message);
            readMemo(line, memo_);
            readMagnets(line, magnets_);
            if (auto constant = constantLine(line)) frozen_[constant->first] = constant->second;
        };
        const activities::Activité& activité =
            activities::lesDouze().activités.at(static_cast<std::size_t>(activity_ - 1));
        if (activité.complétion.empty() && activité.cas.empty() && !activité.sinon)
            return fail("no completion lines");
        // As the window reads them: an unknown or undefined variable reads 0.
        auto variable = [&](const std::string& name) {
            return figure_->number(name).value_or(0.0);
        };
        for (const std::string& line : activité.complétion) send(line);
        for (const std::string& name : activité.valeursFigées)
            send(name + " =" + shell::nombrePourFigure(variable(name)));
        std::vector<std::pair<std::string, double>> frozen;
        for (const std::string& name : activité.valeursFigées)
            frozen.emplace_back(name, variable(name));
        if (const activities::Cas* cas = activité.casChoisi(frozen)) {
            if (!cas->droite.empty()) how += " " + cas->droite;
            for (const std::string& line : cas->lignes) send(line);
        }
        if (failed_) return;
        ++completions_[how];
        now_.take(*figure_);
        upstream_.clear();
        for (std::size_t i = 0; i < now_.count; ++i)
            if (now_.locked[i]) upstream_[now_.names[i]] = upstreamOf(now_.names[i]);
        // Activity 9 alone stays movable once solved.
        if (upstream_.empty() && activity_ != 9) fail("the completion locks nothing");
        checkState("the completed figure");
    }

    // The free objects whose move may carry `name` along: its drivers, theirs, and so on.
    std::set<std::string> upstreamOf(const std::string& name) const {
        std::set<std::string> seen{name};
        std::vector<std::string> todo{name};
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            for (std::string& d : figure_->driversOf(next))
                if (seen.insert(d).second) todo.push_back(std::move(d));
        }
        return seen;
    }

    bool isLocked(const std::string& name) const {
        for (std::size_t i = 0; i < now_.count; ++i)
            if (now_.names[i] == name) return now_.locked[i];
        return false;
    }
    bool isFree(const std::string& name) const {
        for (std::size_t i = 0; i < now_.count; ++i)
            if (now_.names[i] == name) return now_.free[i];
        return false;
    }

    void checkUnchanged(const char* step) {
        if (!sameObjects(before_, now_)) return fail(std::string(step) + " changed the objects");
        for (std::size_t i = 0; i < now_.count; ++i)
            if (!sameValue(before_, now_, i))
                return fail(std::string(step) + " moved " + describe(before_, i) + " to " +
                            describe(now_, i));
    }

    // The checks that hold of any state.
    void checkState(const std::string& moment) {
        const std::string saved = what_;
        what_ = moment;
        checkValues();
        what_ = saved;
    }
    void checkState(StepKind kind, const std::string& moved) {
        checkValues();
        checkLocks(kind, moved);
    }

    void checkValues() {
        for (std::size_t i = 0; i < now_.count && !failed_; ++i) {
            for (std::size_t k = 0; k < now_.size(i); ++k)
                if (!std::isfinite(now_.at(i, k))) return fail("not finite: " + describe(now_, i));
            const Flag kind = successFlag(now_.names[i]);
            if (kind == Flag::None || now_.size(i) == 0) continue;
            const std::optional<double> flag = now_.number(i);
            if (!flag && kind == Flag::NumberNamedLikeOne) continue;
            if (!flag) return fail("a success variable that is not a number: " + describe(now_, i));
            if (*flag != 0 && *flag != 1) return fail("neither 0 nor 1: " + describe(now_, i));
        }
        // Magnetism holds its point on its target after every change.
        for (const auto& [point, target] : magnets_) {
            const std::optional<Vec> at = figure_->point(target);
            if (!at) continue;
            const std::optional<Vec> held = figure_->point(point);
            if (!held) return fail(point + " is held on " + target + " but undefined");
            if (std::hypot(held->x - at->x, held->y - at->y) >
                1e-7 * (1 + std::hypot(at->x, at->y)))
                return fail(point + " is held on " + target + " but sits at (" +
                            std::to_string(held->x) + ", " + std::to_string(held->y) +
                            ") instead of (" + std::to_string(at->x) + ", " +
                            std::to_string(at->y) + ")");
        }
        for (const auto& [name, value] : frozen_) {
            const std::optional<double> now = figure_->number(name);
            if (!now || *now != value)
                return fail(name + " was made the constant " + std::to_string(value) +
                            " and now reads " + (now ? std::to_string(*now) : "undefined"));
        }
    }

    // A locked object moves only with what it is built on: the object the step moved, or, for
    // the R key, an object of the memo.
    void checkLocks(StepKind kind, const std::string& moved) {
        if (failed_ || !sameObjects(before_, now_)) return;
        for (std::size_t i = 0; i < now_.count; ++i) {
            if (!before_.locked[i] || sameValue(before_, now_, i)) continue;
            const auto up = upstream_.find(now_.names[i]);
            if (up == upstream_.end()) return fail("unexpected lock on " + now_.names[i]);
            const std::set<std::string>& upstream = up->second;
            bool explained = false;
            switch (kind) {
                case StepKind::Drag:
                case StepKind::Hand:
                case StepKind::Keyboard:
                    explained = !moved.empty() && moved != now_.names[i] && upstream.count(moved);
                    break;
                case StepKind::RestoreMemo:
                    explained = std::any_of(upstream.begin(), upstream.end(),
                                            [&](const std::string& u) { return memo_.count(u); });
                    break;
                case StepKind::DragNotFree:
                    break;
            }
            if (!explained)
                return fail("the locked object moved: " + describe(before_, i) + " -> " +
                            describe(now_, i));
            ++lockedCarried_;
        }
    }

    // What the widget paints, so that no state of the figure breaks the painter.
    void paint() {
        static const std::unique_ptr<platform::Backend> backend = platform::qt::makeBackend();
        platform::BackendResources resources(*backend);
        const std::unique_ptr<graphics::Image> image = backend->createImage({240, 200}, 1);
        const ViewMapping mapping(figure_->window(), graphics::SizeF{240, 200});
        figure::view::paintScene(*image, resources, *scene_, mapping);
    }

    const bool report_;
    const int activity_;
    const long steps_;
    const std::uint64_t baseSeed_;
    std::mt19937_64 random_;
    std::optional<Figure> figure_;
    std::optional<FigureScene> scene_;
    Hand hand_;
    Snapshot before_, now_;
    std::set<std::string> memo_;
    std::map<std::string, std::string> magnets_;
    std::map<std::string, double> frozen_;
    std::map<std::string, std::set<std::string>> upstream_;
    long step_ = 0;
    std::string what_;
    bool failed_ = false;
    long drags_ = 0, gestures_ = 0, grabs_ = 0, handMoves_ = 0, nudges_ = 0, restores_ = 0,
         locksHeld_ = 0, lockedCarried_ = 0, solvedSteps_ = 0;
    long lives_ = 0;
    std::map<std::string, long> completions_;
};

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomUseKeepsTheFigureSound) {
    const long steps = envNumber("TRIVELLE_SOAK_STEPS", kDefaultSteps);
    const auto seed = static_cast<std::uint64_t>(
        envNumber("TRIVELLE_SOAK_SEED", static_cast<long>(kDefaultSeed)));
    Soak(GetParam(), steps, seed).run();
}

// Replaying a failure needs the engine, the hand and the run itself to depend on nothing but the
// seed.
TEST_P(SoakTest, TheSameSeedReplaysTheSameRun) {
    Soak first(GetParam(), 400, 7, false);
    first.run();
    Soak second(GetParam(), 400, 7, false);
    second.run();
    const Snapshot& a = first.last();
    const Snapshot& b = second.last();
    ASSERT_TRUE(sameObjects(a, b));
    ASSERT_EQ(a.numbers.size(), b.numbers.size());
    for (std::size_t i = 0; i < a.count; ++i)
        for (std::size_t k = 0; k < a.size(i) && k < b.size(i); ++k)
            ASSERT_EQ(a.at(i, k), b.at(i, k)) << a.names[i];
}

INSTANTIATE_TEST_SUITE_P(Activities, SoakTest, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "activity" + std::to_string(param.param);
                         });

}  // namespace
