// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a teacher's set from the command line, over the stub backend: a file, a folder, and a
// file followed as its author saves it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../figure/typography.h"
#include "activities/FigureTexts.h"
#include "platform/Screen.h"
#include "platform/stub/StubBackend.h"
#include "shell/CommandLine.h"
#include "shell/Form1.h"

namespace {

namespace fs = std::filesystem;
using platform::stub::StubBackend;
using shell::LigneDeCommande;

// Takes the text activityFile(1) gives and swaps its title. The 20 is the byte length of "Milieu
// d'un segment" plus its line break (19 + 1), so the break has to be put back after the new title.
// Were that title absent from the text, find() would give npos and replace() would throw. The
// other sections stay as they are: activities made here differ by title alone.
std::string activité(const std::string& titre) {
    std::string t(activities::activityFile(1));
    t.replace(t.find("Milieu d'un segment\n"), 20, titre + "\n");
    return t;
}

// Each test gets its own stub backend and its own folder, writes activity files there, opens a
// form on them through ouvre(), then acts on it by clicks, or by saves followed by a tick of the
// stub. The plain stub pointer stays usable after the backend is handed over, because that same
// object remains installed until the destructor.
class Opening : public ::testing::Test {
  protected:
    Opening() {
        auto backend = std::make_unique<StubBackend>();
        stub = backend.get();
        platform::installBackend(std::move(backend));
        // The test's name is part of the folder's name, so different tests running at once in
        // separate processes do not empty each other's folder.
        racine = fs::temp_directory_path() /
                 ("trivelle-ouverture-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An interrupted run may have left files here, and a folder opened with them would hold
        // more activities than the test wrote.
        fs::remove_all(racine);
        fs::create_directories(racine);
    }
    ~Opening() override {
        // The form goes first, while its backend is still installed. Left to the member's own
        // destructor, it would be destroyed after this body, with the backend already withdrawn.
        form.reset();
        platform::installBackend(nullptr);
        fs::remove_all(racine);
    }
    void écrit(const fs::path& p, const std::string& texte) {
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before a following tick looks at the file. Binary mode keeps each line break as the
        // single byte given.
        std::ofstream(p, std::ios::binary | std::ios::trunc) << texte;
    }
    // As main() opens the window for these arguments.
    void ouvre(const std::vector<std::string>& arguments) {
        const LigneDeCommande ligne = shell::litLaLigneDeCommande(arguments);
        ASSERT_EQ(ligne.erreur, "");
        form = std::make_unique<shell::Form1>(
            std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f),
            shell::LectureDesFigures::AuDépart, shell::ensembleDe(ligne));
        form->finDuProgramme = [] {};
        form->Form_Load();
        // The path is there to dereference because --suivre alone is an error, stopped by the
        // check above. --suivre with --help passes that check without a path, so it is not for
        // this helper.
        if (ligne.suivre) form->SuisLeFichier(*ligne.chemin);
    }
    std::string titres() {
        std::string t;
        // An untitled activity still leaves its semicolon: "Un;Deux;;" means three activities, the
        // last without a title.
        for (const activities::Activité& a : form->EnsembleOuvert.activités) t += a.titre + ";";
        return t;
    }

    StubBackend* stub = nullptr;
    fs::path racine;
    std::unique_ptr<shell::Form1> form;
};

TEST_F(Opening, AFileArgumentOpensItsSetInPlaceOfTheTwelve) {
    écrit(racine / "classe.activite",
          "Ensemble :\nClasse\nActivité :\n" + activité("Un") + "Activité :\n" + activité("Deux"));
    ouvre({(racine / "classe.activite").string()});
    EXPECT_EQ(form->NombreDActivités(), 2);
    EXPECT_EQ(titres(), "Un;Deux;");
    EXPECT_EQ(form->ConsigneAffichée, form->ActivitéDe(1).consigne);
    EXPECT_TRUE(form->CmdTest->Visible());

    // The twelve stay a click away.
    ASSERT_TRUE(form->CommandDouze->Visible());
    // The labels count from 0 and NumAct from 1: a click on label 1 gives NumAct 2, whose text is
    // activités[1] of the twelve. Place 2 exists in both sets, so it can be kept across the
    // change.
    form->LblNumAct_Click(1);
    form->CommandDouze_Click();
    EXPECT_EQ(form->NombreDActivités(), 12);
    EXPECT_EQ(titres().substr(0, 20), "Milieu d'un segment;");
    EXPECT_EQ(form->NumAct, 2) << "the current place kept";
    EXPECT_EQ(form->ConsigneAffichée, activities::lesDouze().activités[1].consigne);
    EXPECT_FALSE(form->CommandDouze->Visible());
}

TEST_F(Opening, AFolderArgumentOpensItsFilesInTheOrderOfTheirNames) {
    fs::create_directories(racine / "dossier");
    // Written before 1.activite, so the expected order cannot be that of writing.
    écrit(racine / "dossier" / "2.activite", activité("Deux"));
    écrit(racine / "dossier" / "1.activite", activité("Un"));
    // With a title section and nothing else, this file still takes the third place. Its title
    // reads as empty, and the message saying what is missing stands where its instruction would
    // be.
    écrit(racine / "dossier" / "3.activite", "Titre :\nTrois\n");
    ouvre({(racine / "dossier").string()});
    ASSERT_EQ(form->NombreDActivités(), 3);
    EXPECT_EQ(titres(), "Un;Deux;;");
    form->LblNumAct_Click(2);
    EXPECT_EQ(form->ConsigneAffichée,
              figure::testing::fr("Activité 3 (3.activite) : la section « Consigne : » manque"));
}

TEST_F(Opening, NoArgumentOpensTheTwelve) {
    ouvre({});
    EXPECT_EQ(form->NombreDActivités(), 12);
    EXPECT_EQ(titres().substr(0, 20), "Milieu d'un segment;");
    EXPECT_FALSE(form->CommandDouze->Visible()) << "the window of the twelve as it always was";
}

TEST_F(Opening, FollowingReadsTheFileAgainAfterASaveInTheSameWindow) {
    const fs::path fichier = racine / "auteur.activite";
    écrit(fichier, activité("Premier jet"));
    ouvre({"--suivre", fichier.string()});
    // Kept for the comparison at the end: an unchanged address means the saves were read into the
    // form already open.
    const platform::Window* fenêtre = form.get();
    ASSERT_EQ(titres(), "Premier jet;");
    stub->tick();
    EXPECT_EQ(titres(), "Premier jet;") << "nothing saved, nothing read";

    // A save with a mistake: the window says where, and stays.
    écrit(fichier, activité("Deuxième jet").replace(0, 7, "Titr :\n"));
    stub->tick();
    ASSERT_EQ(form->NombreDActivités(), 1);
    EXPECT_EQ(
        form->ConsigneAffichée,
        figure::testing::fr("Activité 1, ligne 1 : « Titr : » n'est pas un titre de section ; "
                            "vouliez-vous écrire « Titre : » ?"));
    EXPECT_FALSE(form->CmdTest->Visible());

    // Corrected, now with two activities; the second stays current across the next save.
    écrit(fichier, "Ensemble :\nJets\nActivité :\n" + activité("Troisième jet") + "Activité :\n" +
                       activité("Quatrième"));
    stub->tick();
    EXPECT_EQ(titres(), "Troisième jet;Quatrième;");
    EXPECT_EQ(form->ConsigneAffichée, form->ActivitéDe(1).consigne);
    // Leaves the first place, so that the next read can show whether the place survives: NumAct
    // must stay 2 and not fall back to 1.
    form->LblNumAct_Click(1);
    écrit(fichier, "Ensemble :\nJets\nActivité :\n" + activité("Troisième jet") + "Activité :\n" +
                       activité("Le quatrième"));
    stub->tick();
    EXPECT_EQ(titres(), "Troisième jet;Le quatrième;");
    EXPECT_EQ(form->NumAct, 2);
    // Border 1 marks the current number. The label's index is NumAct - 1, so place 2 is label 1.
    EXPECT_EQ(form->LblNumAct(1).borderStyle(), 1);
    EXPECT_EQ(form->LblNumAct(0).borderStyle(), 0);
    EXPECT_EQ(form.get(), fenêtre);
    EXPECT_EQ(stub->windows.size(), 1u) << "the same window";
}

// A folder followed is read again when one of its activity files is saved, and only then: a save
// in another kind of file changes nothing.
TEST_F(Opening, FollowingAFolderReadsItAgainWhenOneOfItsActivityFilesIsSaved) {
    écrit(racine / "a.activite", activité("Un"));
    écrit(racine / "b.activite", activité("Deux"));
    écrit(racine / "notes.txt", "x");
    ouvre({"--suivre", racine.string()});
    ASSERT_EQ(titres(), "Un;Deux;");
    // The titles could not reveal a needless read, since unchanged files would give "Un;Deux;"
    // again; the control's address is compared instead. It is not used after the save that does
    // cause a read.
    const platform::FigureControl* avant = &form->Figure(2);
    écrit(racine / "notes.txt", "xy");
    stub->tick();
    EXPECT_EQ(&form->Figure(2), avant) << "nothing read again";
    écrit(racine / "b.activite", activité("Deux bis"));
    stub->tick();
    EXPECT_EQ(titres(), "Un;Deux bis;");
}

// Where the platform asks the window to state itself, the new board is stated whole.
TEST_F(Opening, ANewSetIsStatedToAssistiveTechnology) {
    // Asked for before the form opens, so that its first board, of two activities, is recorded
    // too.
    platform::stub::StubAccessibility& told = stub->recordAccessibility();
    écrit(racine / "deux.activite",
          "Ensemble :\nDeux\nActivité :\n" + activité("Un") + "Activité :\n" + activité("Deux"));
    ouvre({(racine / "deux.activite").string()});
    ASSERT_EQ(told.board.size(), 2u);
    form->CommandDouze_Click();
    // Twelve and not fourteen: the new board replaces the two entries instead of adding to them.
    ASSERT_EQ(told.board.size(), 12u);
    EXPECT_TRUE(told.board[0].current);
    EXPECT_EQ(told.badIndices, 0);
    EXPECT_NE(told.events(), nullptr) << "the window still listens";
}

// One command line and what must be read from it. An empty chemin stands for no path, an empty
// erreur for arguments accepted.
struct Arguments {
    std::vector<std::string> arguments;
    bool aide, suivre;
    const char* chemin;
    const char* erreur;
};

// The rows fix these rules: an option may come before or after the path; "--" ends the options, so
// what follows is a path even when it begins with a dash; a lone "-" is a path as well. An error
// keeps what was read before it, as with "a" and "b", where the path stays "a". Asking for help
// lifts the need for a path after --suivre.
TEST(CommandLine, ReadsTheWaysOfOpeningAndRefusesTheRest) {
    const Arguments cas[] = {
        {{}, false, false, "", ""},
        {{"a.activite"}, false, false, "a.activite", ""},
        {{"--suivre", "a.activite"}, false, true, "a.activite", ""},
        {{"a.activite", "--suivre"}, false, true, "a.activite", ""},
        {{"--help"}, true, false, "", ""},
        {{"-h"}, true, false, "", ""},
        {{"--", "-fichier"}, false, false, "-fichier", ""},
        {{"--suivre"},
         false,
         true,
         "",
         "--suivre demande le chemin du fichier ou du dossier à suivre"},
        {{"--vite"},
         false,
         false,
         "",
         "option inconnue « --vite » (trivelle --help dit lesquelles existent)"},
        {{"a", "b"}, false, false, "a", "un seul chemin à la fois : « a » et « b »"},
        {{"--aide"}, true, false, "", ""},
        {{"-"}, false, false, "-", ""},
        {{"--suivre", "--help"}, true, true, "", ""},
        {{"--", "--suivre"}, false, false, "--suivre", ""},
        {{"--", "--help"}, false, false, "--help", ""},
        {{"--", "--"}, false, false, "--", ""},
        {{"--", "a", "b"}, false, false, "a", "un seul chemin à la fois : « a » et « b »"},
    };
    for (const Arguments& c : cas) {
        const LigneDeCommande l = shell::litLaLigneDeCommande(c.arguments);
        // front() on an empty vector is undefined, hence the separate name for the row without
        // arguments.
        const std::string dit = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(l.aide, c.aide) << dit;
        EXPECT_EQ(l.suivre, c.suivre) << dit;
        EXPECT_EQ(l.chemin ? l.chemin->string() : "", c.chemin) << dit;
        EXPECT_EQ(l.erreur, c.erreur) << dit;
    }
    EXPECT_NE(std::string(shell::kAide).find("--suivre"), std::string::npos);
}

}  // namespace
