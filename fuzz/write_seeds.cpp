// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the fuzz seeds that come from the program's own tables into a folder: each activity's
// figure text whole and line by line, and every line the window sends to a solved figure, alone
// and as the sequence one completion sends. Taken from the tables, so the seeds follow them.
//   write_seeds FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "activities/CompletionLines.h"
#include "activities/figures/FigureTexts.h"

namespace {

class Seeds {
  public:
    explicit Seeds(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void write(const std::string& name, std::string_view bytes) {
        std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder_ / name).c_str());
            failed_ = true;
        }
        ++count_;
    }

    // Each line of `lines` alone, and all of them as one text.
    void writeLines(const std::string& name, const std::vector<std::string>& lines) {
        std::string whole;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find_first_not_of(" \t\r") == std::string::npos) continue;
            write("line-" + name + "-" + std::to_string(i + 1), lines[i]);
            whole += lines[i] + "\n";
        }
        write("text-" + name, whole);
    }

    int count() const { return count_; }
    bool failed() const { return failed_; }

  private:
    std::filesystem::path folder_;
    int count_ = 0;
    bool failed_ = false;
};

void append(std::vector<std::string>& out, activities::Lignes lines) {
    for (const char* line : lines) out.emplace_back(line);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The altitude activities' completion, as CompleteExo sends it for the altitude drawn.
std::vector<std::string> altitudeCompletion(int activity, bool tst2, bool tst3) {
    std::vector<std::string> lines;
    append(lines, activities::lignesHauteurDébut());
    // The frozen variables, written as NumberFormat writes a figure number: " =" then " 1".
    for (const char* name : activities::kVariablesFigées) {
        const bool one = (name == activities::kVariablesFigées[0] && tst2) ||
                         (name == activities::kVariablesFigées[1] && tst3);
        lines.push_back(std::string(name) + (one ? " = 1" : " = 0"));
    }
    append(lines, activities::lignesHauteurBlocage());
    const activities::IssueHauteur& issue = activities::issueHauteur(tst2, tst3);
    append(lines, issue.avantPlacementDeH);
    if (issue.placeLeNomDeH) append(lines, activities::lignesPlacementDeH(activity));
    append(lines, issue.aprèsPlacementDeH);
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    Seeds seeds(argv[1]);
    for (int activity = 1; activity <= 12; ++activity) {
        const std::string n = (activity < 10 ? "0" : "") + std::to_string(activity);
        const std::string_view text = activities::activityFigureText(activity);
        if (text.empty()) {
            std::fprintf(stderr, "activity %d has no figure text\n", activity);
            return 1;
        }
        seeds.writeLines("activity" + n + ".fig", splitLines(text));
        if (activities::estActivitéHauteur(activity)) {
            const struct {
                const char* name;
                bool tst2, tst3;
            } issues[] = {{"CH", true, false}, {"AH", false, true}, {"BH", false, false}};
            for (const auto& issue : issues) {
                seeds.writeLines("completion" + n + "-" + issue.name,
                                 altitudeCompletion(activity, issue.tst2, issue.tst3));
            }
        } else {
            std::vector<std::string> lines;
            append(lines, activities::lignesDeComplétion(activity));
            seeds.writeLines("completion" + n, lines);
        }
    }
    if (seeds.failed()) return 1;
    std::printf("%d seeds in %s\n", seeds.count(), argv[1]);
    return 0;
}
