#include "figure/model/figure.h"

namespace figure {

struct Figure::Impl {
    std::string text;
};

Figure::Figure(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Figure::Figure(Figure&&) noexcept = default;
Figure& Figure::operator=(Figure&&) noexcept = default;
Figure::~Figure() = default;

std::variant<Figure, Error> Figure::read(std::string_view text) {
    auto impl = std::make_unique<Impl>();
    impl->text = std::string(text);
    return Figure(std::move(impl));
}

Status Figure::apply(std::string_view) { return Error{0, "not yet supported"}; }
std::optional<double> Figure::number(std::string_view) const { return std::nullopt; }
std::optional<Vec> Figure::point(std::string_view) const { return std::nullopt; }
bool Figure::has(std::string_view) const { return false; }
std::int16_t Figure::command(std::string_view) { return -1; }
ViewWindow Figure::window() const { return {}; }
bool Figure::framingLocked() const { return false; }
bool Figure::anglesInDegrees() const { return false; }
void Figure::forEachObject(const std::function<void(const ObjectView&)>&) const {}
bool Figure::isDrawn(std::string_view) const { return false; }
DragResult Figure::drag(std::string_view, Vec) { return DragResult::Unknown; }
bool Figure::moveChangesDrawing(std::string_view) const { return false; }
std::vector<std::string> Figure::driversOf(std::string_view) const { return {}; }
std::vector<std::string> Figure::freeObjects() const { return {}; }
void Figure::restoreMemo() {}
const std::string& Figure::text() const { return impl_->text; }

}  // namespace figure
