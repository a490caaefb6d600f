// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page's side of the adapter, in library_web.js: the canvases and their 2D contexts by
// number (0 is none), the window's canvas and its events, full screen, text measurement (the
// accessible mirror's calls are Mirror.cpp's own). Coordinates going to a context are its device
// pixels.

#include <cstdint>

#include "platform/port/Backend.h"

extern "C" {
int tv_window_create(void* owner);
void tv_window_destroy(int id);
void tv_window_fit(int id);
void tv_window_set_visible(int id, int visible);
void tv_window_request_frame(int id);
void tv_window_set_cursor(int id, int cursor);
int tv_window_has_focus(int id);
void tv_window_focus(int id);
void tv_window_label(int id, const char* utf8, int length);
int tv_fullscreen_enabled();
void tv_fullscreen(int id, int on);
void tv_screen(double* out);
void tv_post();
void tv_post_later();
void tv_save(int c);
void tv_restore(int c);
void tv_clip(int c, double x, double y, double width, double height);
void tv_clip_rects(int c, const int* rects, int count);
void tv_clear(int c, double x, double y, double width, double height);
void tv_fill_rect(int c, double x, double y, double width, double height, std::uint32_t rgba);
void tv_path(int c, const double* xy, int count, int mode, double width, int style,
             std::uint32_t rgba);
void tv_ellipse(int c, double x, double y, double rx, double ry, double width, std::uint32_t rgba);
void tv_text(int c, double x, double y, const char* utf8, int length, int family, double px,
             std::uint32_t rgba);
void tv_put_pixels(int c, const std::uint8_t* rgba, int stride, int rows, int width, int height,
                   int x, int y);
void tv_draw_pixels(int c, const std::uint8_t* rgba, int width, int height, double x, double y,
                    double drawnWidth, double drawnHeight);
void tv_get_pixels(int c, int x, int y, int width, int height, std::uint8_t* rgba);
int tv_scratch(int width, int height);
double tv_measure(int family, double px, const char* utf8, int length);
}

namespace platform::web {

// 0xRRGGBBAA, as the page's side takes a colour.
inline std::uint32_t rgbaOf(Colour c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           c.a;
}

}  // namespace platform::web
