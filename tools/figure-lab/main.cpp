// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// figure-lab: drives one figure from standard input, one answer line per command.
#ifdef TRIVELLE_LAB_VIEW
#include <QGuiApplication>
#endif
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "activities/ActivityReader.h"
#include "figure-lab/Check.h"
#include "figure-lab/Lab.h"

namespace {

// Runs in one of two ways: `check` reports on activity files, and anything else opens a session on
// one figure. For a session, the text comes from a file or an activity, is made into a Lab, and
// then commands are read from standard input until it ends. Trouble before the session goes to
// standard error with exit code 1; once it has begun, a failed command is only an answer on
// standard output, and the program still exits with 0.
constexpr const char* kHelp = R"(usage: figure-lab FILE
       figure-lab --activity N
       figure-lab check ACTIVITY_FILE_OR_FOLDER...

Loads a figure text (a file, or activity N's own) and reads one command per line on standard
input; each command prints exactly one answer line. Empty lines and lines starting with # are
ignored and get no answer. Numbers are printed with %.12g and a decimal point.

  apply LINE           apply a figure line (everything after the first blank)  -> ok | error: ...
  value NAME           a number                        -> the number | undefined | error: ...
  pos NAME             a point's position              -> X Y | undefined | error: ...
  drawn NAME           whether it is drawn now         -> yes | no
  label NAME           the text shown beside a drawn point (its displayed text, or its name;
                       a hat written ^(ABN))           -> the text | none
  drag NAME X Y        move a free object as a drag released at X Y would -> ok | locked | error
  mouse X1 Y1 X2 Y2    the pupil's hand: press at X1 Y1, move and release at X2 Y2
                                                       -> the object moved | none
  pick X Y             what a press there would move   -> the object | none
  command SENTENCE     run a command sentence          -> its result
  key R                restore the memo                -> ok
  key Tab|Shift+Tab    move the keyboard focus         -> the focused point | none
  key [Shift+]Left|Right|Up|Down  move the focused point by 4 pixels (1 with Shift) -> ok | none
  view W H             view size in pixels for pick, mouse and render (1500 1000) -> ok
  render FILE.png      paint the figure as the view does -> ok | error: ...

Coordinates are in the figure's frame; the view maps the figure's window onto W x H pixels.
label, mouse, pick, key other than R, view and render need the figure view: a figure-lab
built without Qt answers them with an error.
A figure text that cannot be read prints "error: LINE: MESSAGE" on standard error (exit 1).

check reads activity files (a file, a set file or a folder of .activite files), runs each
activity's "Vérification :" section and sweeps the pupil's releases around each place its first
check, the intended solution, puts a point; it reports in French and exits 1 where a check
fails, the solution does not solve the drawing or a release visibly off its place passes.
)";

// figure-lab check: the author's report on each activity of each set named.
int check(int count, char** paths) {
    // Once false it stays false, but the loops go on, so one run reports on every path given and
    // the exit code sums them up.
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const activities::Ensemble set = activities::litChemin(paths[i]);
        // The joined title is a temporary that lives until the end of this call, long enough for
        // printf to read it.
        std::printf("%s%s\n", paths[i], set.titre.empty() ? "" : (" : " + set.titre).c_str());
        if (set.erreur) {
            std::printf("  erreur : %s\n", set.erreur->texte().c_str());
            // A set with a reading error counts as a failure and none of its activities is run;
            // the next path still is.
            ok = false;
            continue;
        }
        for (std::size_t n = 0; n < set.activités.size(); ++n) {
            // Activities are numbered from 1 for the reader, so the one at index 0 is reported as
            // 1.
            const figurelab::RapportActivité r =
                figurelab::vérifieActivité(set.activités[n], static_cast<int>(n + 1));
            std::fputs(figurelab::texteDuRapport(r).c_str(), stdout);
            // Comes after the check and its report, so an earlier failure cannot cut a later
            // activity short.
            ok = ok && r.réussi();
        }
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Help that was asked for goes to standard output with exit code 0; a wrong command line gets
    // the same text on standard error with 1.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    // Needs at least one path: "check a b" has an argc of 4, so 2 paths are passed, starting at
    // "a". A lone "check" falls through and is opened as a figure file.
    if (argc >= 3 && std::string(argv[1]) == "check") return check(argc - 2, argv + 2);
    std::string text;
    if (argc == 3 && std::string(argv[1]) == "--activity") {
        auto n = figurelab::parseNumber(argv[2]);
        // Refuses a number with a fraction: 2.5 becomes 2 as an int and no longer equals itself.
        if (!n || *n != static_cast<int>(*n)) {
            std::fprintf(stderr, "error: %s n'est pas un numéro d'activité\n",
                         figure::lang::quote(argv[2]).c_str());
            return 1;
        }
        auto found = figurelab::Lab::activityText(static_cast<int>(*n));
        if (!found.ok()) {
            std::fprintf(stderr, "error: %s\n", found.error.c_str());
            return 1;
        }
        text = std::move(found.text);
    } else if (argc == 2) {
        // Binary mode hands the bytes over unchanged, line endings included.
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "error: impossible d'ouvrir %s\n",
                         figure::lang::quote(argv[1]).c_str());
            return 1;
        }
        std::ostringstream content;
        content << in.rdbuf();
        text = content.str();
    } else {
        std::fputs(kHelp, stderr);
        return 1;
    }

    auto made = figurelab::Lab::fromText(text);
    // Must come before the Lab is taken out of the variant below, which would throw if it held an
    // error.
    if (auto* e = std::get_if<figure::Error>(&made)) {
        std::fprintf(stderr, "error: %d: %s\n", e->line, e->message.c_str());
        return 1;
    }
#ifdef TRIVELLE_LAB_VIEW
    // Rendering needs no display; Qt starts only once the figure is read, so that a figure
    // text's error is all that standard error shows.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Shows Qt the program's name alone, so that it does not look for options of its own among
    // figure-lab's arguments. The application keeps a reference to this count, which must
    // therefore live as long as it does.
    int qtArgc = 1;
    // Has to stay alive while commands run, since the view may use its fonts and painting. Its
    // event loop is never started.
    QGuiApplication app(qtArgc, argv);
#endif

    // A reference, so the Lab stays inside `made` for the whole session.
    auto& lab = std::get<figurelab::Lab>(made);
    std::string line;
    while (std::getline(std::cin, line)) {
        // Blank and comment lines have no answer and print nothing, not even an empty line, so the
        // answers keep step with the commands.
        if (auto answer = lab.run(line)) {
            // Flushed each time, so a program that drives this one through a pipe can read an
            // answer before it sends the next command.
            std::cout << *answer << '\n' << std::flush;
        }
    }
    return 0;
}
