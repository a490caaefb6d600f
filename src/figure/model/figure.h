// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine's one entry point: a live figure read from a figure text. Nothing here knows about
// a particular activity. Texts are UTF-8; lines may end with CR LF or LF.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/geom/values.h"

namespace figure {

struct Error {
    int line = 0;         // 1-based line of the figure text; 0 for a run-time line
    std::string message;  // French, for a figure author: « » and no-break spaces (lang/messages.h)
};

// Empty on success.
using Status = std::optional<Error>;

// The visible window of the frame of coordinates Roxy.
struct ViewWindow {
    double xmin = -5, xmax = 5, ymax = 5;
};

// One object as the painter sees it, in construction order.
struct ObjectView {
    std::string_view name;
    const Value& value;
    const Style& style;
    bool isFree;                      // a free object: the pupil may drag it (unless locked)
    bool isLocked;                    // "Objets libres bloqués"
    const std::string* substitution;  // "A la place de X, afficher: ..." text, markup raw; or null
    const FrameValue* clip;           // "Dessins limités au cadre": drawn only inside; or null
};

enum class DragResult : std::uint8_t { Ok, Locked, NotFree, Unknown };

class Figure {
  public:
    // Reads a whole figure text. On error, the Error names the line and the fault.
    static std::variant<Figure, Error> read(std::string_view text);

    // A copy lives apart from its original: what is done to one never shows in the other.
    Figure(const Figure& other);
    Figure& operator=(const Figure& other);
    Figure(Figure&&) noexcept;
    Figure& operator=(Figure&&) noexcept;
    ~Figure();

    // A line sent at run time: read whole, checked (names, kinds, cycles), then swapped in.
    // An error leaves the figure exactly as it was.
    Status apply(std::string_view line);

    // A numeric variable, or the value of a number object; nullopt when unknown or undefined.
    std::optional<double> number(std::string_view name) const;
    // A point's position; nullopt when unknown, not a point, or undefined.
    std::optional<Vec> point(std::string_view name) const;
    // Whether the name is defined at all (any kind).
    bool has(std::string_view name) const;

    // The command language; "Teste égalité des valeurs de test et 1" gives 0 when test = 1.
    std::int16_t command(std::string_view sentence);

    ViewWindow window() const;
    bool framingLocked() const;  // "Changement de cadrage interdit"
    bool anglesInDegrees() const;

    // Objects in construction order. The references stay valid until the next change.
    void forEachObject(const std::function<void(const ObjectView&)>& visit) const;
    // Whether the object is drawn now: defined, not "non dessiné", and everything it is built
    // on defined.
    bool isDrawn(std::string_view name) const;

    // Moves a free object as a pupil's drag released at `target` (figure coordinates) would:
    // mapped onto its path or frame, then magnetism, then everything downstream recomputed.
    DragResult drag(std::string_view name, Vec target);
    // Whether moving the free object changes the drawing (false for a point held by magnetism
    // on something that does not depend on it).
    bool moveChangesDrawing(std::string_view name) const;
    // The free objects a drawn point depends on, nearest first (for grabbing a point held on
    // its driver).
    std::vector<std::string> driversOf(std::string_view name) const;
    // All free objects, in construction order.
    std::vector<std::string> freeObjects() const;

    // The R key: puts the memorised objects back at their memorised parameters.
    void restoreMemo();

    // The text the figure was read from.
    const std::string& text() const;

  private:
    struct Impl;
    explicit Figure(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace figure
