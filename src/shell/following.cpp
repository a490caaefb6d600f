// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Following an author's file: the set is read again each time it is saved, in the same window.

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/port/Backend.h"
#include "shell/Form1.h"

namespace shell {
namespace {

// What changes when a file or a folder of activity files is saved. An editor may replace the file
// while it saves: absent for a moment, it changes the mark, and the set is read again once it is
// back.
std::string marque(const std::filesystem::path& chemin) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto deLUn = [&ec](const fs::path& p) {
        const auto date = fs::last_write_time(p, ec);
        if (ec) return std::string("absent;");
        const auto taille = fs::is_regular_file(p, ec) ? fs::file_size(p, ec) : 0;
        return p.filename().string() + ":" +
               std::to_string(static_cast<long long>(date.time_since_epoch().count())) + ":" +
               std::to_string(ec ? 0 : taille) + ";";
    };
    std::string m = deLUn(chemin);
    if (fs::is_directory(chemin, ec)) {
        std::size_t vues = 0;
        for (fs::directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec)) {
            if (++vues > activities::kEntréesMaxDossier) break;
            if (it->path().extension() == ".activite") m += deLUn(it->path());
        }
    }
    return m;
}

// Twice a second: soon enough beside an editor, and a look at a few dates costs nothing.
constexpr int kIntervalleDeSuivi = 500;

}  // namespace

void Form1::SuisLeFichier(const std::filesystem::path& chemin) {
    auto dernière = std::make_shared<std::string>(marque(chemin));
    platform::backend().every(kIntervalleDeSuivi,
                              [this, chemin, dernière, vie = std::weak_ptr<int>(vie_)] {
                                  if (vie.expired()) return;
                                  std::string maintenant = marque(chemin);
                                  if (maintenant == *dernière) return;
                                  *dernière = std::move(maintenant);
                                  ChangeEnsemble(activities::litChemin(chemin));
                              });
}

}  // namespace shell
