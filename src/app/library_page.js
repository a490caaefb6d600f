// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's program tells the page beyond its window, linked into the module with
// --js-library: a success, for the school's platform when the page runs inside one
// (web/site/scorm.js); nothing listens otherwise.
mergeInto(LibraryManager.library, {
  tv_page_solved: function(activity, frozen) {
    if (typeof window === 'undefined' || !window.trivellePlatform) return;
    let values = {};
    try {
      values = JSON.parse(UTF8ToString(frozen));
    } catch (error) {
      console.warn('Trivelle: a success told without its values:', error);
    }
    window.trivellePlatform.success(activity, values);
  },
});
