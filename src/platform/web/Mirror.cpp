// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/Mirror.h"

#include <emscripten/emscripten.h>

// The page's side, in library_web.js.
extern "C" {
// Carries what the window says about itself to the page's DOM elements, and brings focus and
// clicks on those elements back to the window's listener. Strings go out as pointer and byte
// length, lists as one buffer with a count. Calls from the page name no object, so they reach the
// mirror through theMirror.
void tv_mirror_create();
void tv_mirror_destroy();
void tv_mirror_board(const char* label, int labelLength, const char* numbers, int count,
                     const char* done, int doneLength);
void tv_mirror_board_state(int index, int done, int current);
void tv_mirror_text(int which, const char* utf8, int length);
void tv_mirror_test(const char* caption, int length, int shown);
void tv_mirror_points(const char* label, int labelLength, const char* names, int count);
void tv_mirror_focus(int kind, int index);
}

namespace platform::web {
namespace {

Mirror* theMirror = nullptr;

// Strings cross as one buffer, each ended by a zero byte.
std::string joined(const std::vector<std::string>& items) {
    // "1" and "12" make five bytes with their zeros. An empty item is a lone zero byte and keeps
    // its index; an item must hold no zero byte itself, or the count would no longer match.
    std::string all;
    for (const std::string& s : items) {
        all += s;
        all += '\0';
    }
    return all;
}

int length(std::string_view s) {
    return static_cast<int>(s.size());
}

}  // namespace

Mirror::Mirror() {
    theMirror = this;
    tv_mirror_create();
}

Mirror::~Mirror() {
    tv_mirror_destroy();
    // A mirror made after this one has already taken the pointer and must keep it.
    if (theMirror == this) theMirror = nullptr;
}

void Mirror::setBoard(std::string_view label, const std::vector<std::string>& numbers,
                      std::string_view doneText) {
    const std::string all = joined(numbers);
    // The count is of numbers, not bytes; the joined buffer lives only until this call returns.
    tv_mirror_board(label.data(), length(label), all.data(), static_cast<int>(numbers.size()),
                    doneText.data(), length(doneText));
}

void Mirror::setBoardState(int index, bool done, bool current) {
    tv_mirror_board_state(index, done, current);
}

void Mirror::setInstruction(std::string_view text) {
    tv_mirror_text(0, text.data(), length(text));
}

void Mirror::setSummary(std::string_view text) {
    tv_mirror_text(1, text.data(), length(text));
}

void Mirror::setTestButton(std::string_view caption, bool shown) {
    tv_mirror_test(caption.data(), length(caption), shown);
}

void Mirror::setPoints(std::string_view label, const std::vector<std::string>& names) {
    const std::string all = joined(names);
    tv_mirror_points(label.data(), length(label), all.data(), static_cast<int>(names.size()));
}

void Mirror::focus(MirrorItem item) {
    // The element's focus event comes back at once: it is the program's own move, not news.
    focusing_ = true;
    tv_mirror_focus(static_cast<int>(item.kind), item.index);
    focusing_ = false;
}

void Mirror::focused(MirrorItem item) {
    // Passing on an event raised inside focus() would answer the program's own move with another.
    if (!focusing_ && events_) events_->accessibleFocused(item);
}

void Mirror::activated(MirrorItem item) {
    if (events_) events_->accessibleActivated(item);
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void tv_on_mirror(int kind, int index, int activate) {
    using platform::web::MirrorItem;
    // The page may call while no mirror exists.
    if (!platform::web::theMirror) return;
    const MirrorItem item{static_cast<MirrorItem::Kind>(kind), index};
    if (activate)
        platform::web::theMirror->activated(item);
    else
        platform::web::theMirror->focused(item);
}
}
