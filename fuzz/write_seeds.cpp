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

#include "activities/ActivityReader.h"
#include "activities/FigureTexts.h"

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

// The completion as CompleteExo sends it when the case chosen is `cas` (null where the activity
// has none): its frozen values written as NumberFormat writes a figure number, " =" then " 1".
std::vector<std::string> completion(const activities::Activité& a, const activities::Cas* cas) {
    std::vector<std::string> lines = a.complétion;
    for (const std::string& name : a.valeursFigées)
        lines.push_back(name + (cas && cas->variable == name ? " = 1" : " = 0"));
    if (cas) lines.insert(lines.end(), cas->lignes.begin(), cas->lignes.end());
    return lines;
}

std::string nameOf(const std::string& droite) {
    std::string out;
    for (char c : droite)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    return out;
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
        seeds.write("activite" + n + ".activite", activities::activityFile(activity));
        const activities::Activité& a =
            activities::lesDouze().activités.at(static_cast<std::size_t>(activity - 1));
        std::vector<const activities::Cas*> cases;
        for (const activities::Cas& c : a.cas) cases.push_back(&c);
        if (a.sinon) cases.push_back(&*a.sinon);
        if (cases.empty()) seeds.writeLines("completion" + n, completion(a, nullptr));
        for (const activities::Cas* c : cases)
            seeds.writeLines("completion" + n + "-" + nameOf(c->droite), completion(a, c));
    }
    if (seeds.failed()) return 1;
    std::printf("%d seeds in %s\n", seeds.count(), argv[1]);
    return 0;
}
