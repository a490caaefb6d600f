#include "figure/view/FigureWidget.h"

#include <QPainter>

namespace figure::view {

FigureWidget::FigureWidget(QWidget* parent) : QWidget(parent) {}
FigureWidget::~FigureWidget() = default;

Status FigureWidget::setFigureText(std::string_view text) {
    auto read = Figure::read(text);
    if (auto* error = std::get_if<Error>(&read)) return *error;
    figure_ = std::make_unique<Figure>(std::move(std::get<Figure>(read)));
    update();
    return std::nullopt;
}

Status FigureWidget::applyLine(std::string_view line) {
    if (!figure_) return Error{0, "no figure"};
    Status status = figure_->apply(line);
    if (!status) update();
    return status;
}

std::optional<double> FigureWidget::variable(std::string_view name) const {
    return figure_ ? figure_->number(name) : std::nullopt;
}

std::int16_t FigureWidget::executeCommand(std::string_view sentence) {
    if (!figure_) return -1;
    std::int16_t result = figure_->command(sentence);
    update();
    return result;
}

Figure* FigureWidget::figure() {
    return figure_.get();
}
const Figure* FigureWidget::figure() const {
    return figure_.get();
}

void FigureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

}  // namespace figure::view
