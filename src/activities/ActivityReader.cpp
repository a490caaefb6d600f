// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activities/ActivityReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <span>
#include <system_error>

#include "figure/lang/decimal.h"
#include "figure/lang/messages.h"
#include "figure/model/figure.h"
#include "text/Utf8.h"

namespace activities {
namespace {

// Turns activity files into an Ensemble: a lone activity, a set file whose first heading is
// "Ensemble :", or a folder of files. The path goes from litChemin to litFichier and litTexte,
// which cuts the text into numbered lines, sorts headings from content and hands each activity's
// lines to LecteurDActivité; that one groups them by section, checks them and can have the figure
// engine try the result. Faults are returned as values, not thrown: one that spoils the set goes
// in Ensemble::erreur, the first of each activity in its own erreur. The lines are views, so the
// text must outlive the reading.
enum class Section {
    Titre,
    Consigne,
    Résumé,
    RésuméAéré,
    InfoBulle,
    Réussite,
    Figure,
    Complétion,
    ValeursFigées,
    ComplétionSi,
    ComplétionSinon,
    DroiteSi,
    DroiteSinon,
    Vérification,
    Ensemble,
    Activité,
};

struct NomDeSection {
    Section section;
    std::string_view nom;
};

// The plain headings; the two conditional ones ("Complétion si tst2 = 1") are read apart.
constexpr NomDeSection kSections[] = {
    {Section::Titre, "Titre"},
    {Section::Consigne, "Consigne"},
    {Section::Résumé, "Résumé"},
    {Section::RésuméAéré, "Résumé aéré"},
    {Section::InfoBulle, "Info-bulle"},
    {Section::Réussite, "Réussite si"},
    {Section::Figure, "Figure"},
    {Section::Complétion, "Complétion"},
    {Section::ValeursFigées, "Valeurs figées"},
    {Section::ComplétionSinon, "Complétion sinon"},
    {Section::DroiteSinon, "Droite sinon"},
    {Section::Vérification, "Vérification"},
    {Section::Ensemble, "Ensemble"},
    {Section::Activité, "Activité"},
};
// Both prefixes end with a blank, so that "Complétion sinon" does not match the first, and what
// follows the prefix is the bare condition.
constexpr std::string_view kComplétionSi = "Complétion si ";
constexpr std::string_view kDroiteSi = "Droite si ";

std::string_view nomDe(Section s) {
    for (const NomDeSection& n : kSections)
        if (n.section == s) return n.nom;
    // The two conditional headings are not in kSections, so they are the ones that reach this
    // line.
    return s == Section::ComplétionSi ? "Complétion si" : "Droite si";
}

std::string entre(std::string_view s) {
    return "« " + std::string(s) + " »";
}

std::string titreDe(Section s) {
    return entre(std::string(nomDe(s)) + " :");
}

// A "\r" is not a blank here; découpe has already taken the one that ends a line.
bool estBlanc(char c) {
    return c == ' ' || c == '\t';
}

std::string_view sansBlancs(std::string_view s) {
    while (!s.empty() && estBlanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && estBlanc(s.back())) s.remove_suffix(1);
    // The result is a view into the same text, empty when the line holds only blanks.
    return s;
}

// Where the first malformed UTF-8 sequence starts, if any.
std::optional<std::size_t> premierOctetInvalide(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Most of a figure is ASCII: 32 bytes at a time while it lasts.
        if (i + 32 <= s.size()) {
            // The four words are joined with "or", so a single byte of 0x80 or more among the 32
            // leaves a high bit set and sends the block to the finer steps. The copy by memcpy
            // lets the text start at any address.
            std::uint64_t mots[4];
            std::memcpy(mots, s.data() + i, 32);
            if (((mots[0] | mots[1] | mots[2] | mots[3]) & 0x8080808080808080u) == 0) {
                i += 32;
                continue;
            }
        }
        // A block of 32 that holds an accent still has runs of plain ASCII around it; those go by
        // eight.
        if (i + 8 <= s.size()) {
            std::uint64_t huit = 0;
            std::memcpy(&huit, s.data() + i, 8);
            if ((huit & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t v = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The first byte tells how many bytes follow (n) and gives the top bits of the character.
        // For "é", bytes C3 A9, n is 1 and v starts at 3; the next byte makes it (3 << 6) | 0x29 =
        // 0xE9.
        if ((c & 0xE0) == 0xC0) {
            n = 1;
            v = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            v = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            v = c & 0x07;
        } else {
            // A continuation byte with no lead before it, or a byte from 0xF8 up, can start no
            // sequence.
            return i;
        }
        // The last byte needed is at i + n, so a sequence cut off by the end of the text is
        // refused before it is read.
        if (i + n >= s.size()) return i;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return i;
            v = (v << 6) | (d & 0x3F);
        }
        // Indexed by n: the smallest value that needs that many following bytes. A smaller one is
        // an overlong form, as C0 80, which would give 0 in two bytes. Surrogates and values above
        // 0x10FFFF are no characters either.
        constexpr char32_t kPlusPetit[] = {0, 0x80, 0x800, 0x10000};
        if (v < kPlusPetit[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return i;
        i += n + 1;
    }
    return std::nullopt;
}

// A heading's name as a near miss is compared: lower case, no accents, one blank between words.
std::string plié(std::string_view s) {
    // The result is plain ASCII with one byte per character kept, so distance() counts an accented
    // letter as one letter and not as two bytes.
    std::string out;
    for (char32_t c : text::decode(s)) {
        char a = 0;
        if (c < 0x80) {
            a = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else {
            switch (c) {
                case U'é':
                case U'è':
                case U'ê':
                case U'ë':
                case U'É':
                case U'È':
                case U'Ê':
                case U'Ë':
                    a = 'e';
                    break;
                case U'à':
                case U'â':
                case U'ä':
                case U'À':
                case U'Â':
                case U'Ä':
                    a = 'a';
                    break;
                case U'î':
                case U'ï':
                case U'Î':
                case U'Ï':
                    a = 'i';
                    break;
                case U'ô':
                case U'ö':
                case U'Ô':
                case U'Ö':
                    a = 'o';
                    break;
                case U'ù':
                case U'û':
                case U'ü':
                case U'Ù':
                case U'Û':
                case U'Ü':
                    a = 'u';
                    break;
                case U'ç':
                case U'Ç':
                    a = 'c';
                    break;
                default:
                    // Any other character becomes one "?", which costs a single edit in the
                    // comparison with a heading.
                    a = '?';
            }
        }
        // "Info-bulle", "info_bulle" and "INFO  BULLE" all fold to "info bulle": these signs count
        // as blanks, and a blank at the start or after another is dropped.
        if (a == '-' || a == '_' || a == '\t') a = ' ';
        if (a == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += a;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Edit distance: the fewest letters to insert, remove or replace to go from one text to the other.
// One row of the table is enough, rewritten for each letter of a. "titr" and "titre" are at 1,
// "figrue" and "figure" at 2, since a swap of two letters counts as two replacements.
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> ligne(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) ligne[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonale = ligne[0];
        ligne[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Before it is overwritten, ligne[j] still holds the row above; it is kept because it
            // is the diagonal of the next column.
            const std::size_t haut = ligne[j];
            ligne[j] = std::min(
                {ligne[j] + 1, ligne[j - 1] + 1, diagonale + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonale = haut;
        }
    }
    return ligne[b.size()];
}

// A name has 1 to 64 bytes, all of them ASCII letters, digits, "_" or "'"; a digit may come first,
// but an accent or a blank inside refuses it.
bool estNom(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '\'';
    });
}

// The number must take up the whole text: with anything left after it, as in "1x", there is no
// value.
std::optional<double> nombre(std::string_view s) {
    double v = 0;
    const char* fin = s.data() + s.size();
    const auto [p, e] = figure::lang::fromChars(s.data(), fin, v);
    if (e != std::errc() || p != fin) return std::nullopt;
    return v;
}

// "tst2 = 1", in a condition or in "Réussite si :".
struct Condition {
    std::string variable;
    double valeur = 0;
};
// Cut at the first "=", with blanks optional on both sides, so "tst2=1" and "tst2 = 1" give the
// same condition. A second "=" ends up in the number's text and makes it fail.
std::optional<Condition> condition(std::string_view s) {
    const std::size_t égal = s.find('=');
    if (égal == std::string_view::npos) return std::nullopt;
    const std::string_view nom = sansBlancs(s.substr(0, égal));
    const std::optional<double> v = nombre(sansBlancs(s.substr(égal + 1)));
    if (!estNom(nom) || !v) return std::nullopt;
    return Condition{std::string(nom), *v};
}

// One line of the file with its number, counted from 1. The text is a view into what litTexte was
// given, without its line ending.
struct LigneLue {
    int numéro = 0;
    std::string_view texte;
};

// What a line is: a heading, a line of a section, or a heading written wrong.
struct Genre {
    enum { Contenu, Titre, Faute } genre = Contenu;
    // Has a meaning only when genre is Titre; faute is filled only when it is Faute.
    Section section = Section::Titre;
    // Stays at an empty name and 0 for a plain heading, which is the key litSections looks plain
    // sections up by.
    Condition condition;
    std::string faute;
};

// Most lines of a file are no heading, and are told so at their first bytes.
bool peutÊtreUnTitre(std::string_view ligne) {
    // A line that starts with a blank is content whatever it says, so an indented "Figure :" stays
    // a line of the text around it.
    return !ligne.empty() && !estBlanc(ligne.front()) && ligne.find(':') != std::string_view::npos;
}

// Tries the exact headings first, then the conditional ones, then the near misses. The order
// matters: a heading written right must never be weighed as a misspelling of another.
Genre genreDe(std::string_view ligne) {
    Genre g;
    if (!peutÊtreUnTitre(ligne)) return g;
    const std::size_t deuxPoints = ligne.find(':');
    const std::string_view nom = sansBlancs(ligne.substr(0, deuxPoints));
    const std::string_view reste = sansBlancs(ligne.substr(deuxPoints + 1));

    // Shared by plain and conditional headings: either may have only blanks after its colon, so
    // "Titre : Le cercle" is a fault and not a title with its text.
    auto titre = [&](Section s) {
        if (!reste.empty()) {
            g.genre = Genre::Faute;
            g.faute = "rien ne suit " + entre(std::string(nom) + " :") +
                      " sur sa ligne : le contenu de la section commence à la ligne suivante";
        } else {
            g.genre = Genre::Titre;
            g.section = s;
        }
        return g;
    };
    // Case and accents must match here; "figure :" goes on to the near misses and is told as a
    // fault.
    for (const NomDeSection& n : kSections)
        if (nom == n.nom) return titre(n.section);
    for (auto [préfixe, section] : {std::pair{kComplétionSi, Section::ComplétionSi},
                                    std::pair{kDroiteSi, Section::DroiteSi}}) {
        if (!nom.starts_with(préfixe)) continue;
        // For "Complétion si tst2 = 1 :" the text left after the prefix is "tst2 = 1", which gives
        // the variable tst2 and the value 1.
        if (const std::optional<Condition> c = condition(nom.substr(préfixe.size()))) {
            g.condition = *c;
            return titre(section);
        }
        g.genre = Genre::Faute;
        g.faute = entre(std::string(nom) + " :") + " : une condition s'écrit " +
                  entre(std::string(sansBlancs(préfixe)) + " NOM = NOMBRE :") + ", par exemple " +
                  entre(std::string(préfixe) + "tst2 = 1 :");
        return g;
    }

    // A near miss of a heading, alone on its line; anything else is a line of its section (the
    // figure's "Numéro de version: 2" or "Paramètres pour Cm0: …" have words after the colon).
    if (!reste.empty() || nom.find(',') != std::string_view::npos) return g;
    const std::string p = plié(nom);
    const NomDeSection* meilleur = nullptr;
    // One more than the largest distance allowed, so the first heading within its limit is taken;
    // after that only a strictly closer one replaces it, and a tie keeps the earlier in kSections.
    std::size_t meilleureDistance = 3;
    for (const NomDeSection& n : kSections) {
        const std::string q = plié(n.nom);
        const std::size_t d = distance(p, q);
        // A short heading allows one edit, since two would reach unrelated words: "Titer :", at 2
        // from "titre", stays content, while "Figrue :", at 2 from "figure", is told. A distance
        // of 0 is possible too, where only case, accents or signs differ.
        const std::size_t permise = q.size() >= 6 ? 2 : 1;
        if (d <= permise && d < meilleureDistance) {
            meilleur = &n;
            meilleureDistance = d;
        }
    }
    // Catches a conditional heading whose case or accents are wrong, such as "completion si tst2 =
    // 1 :", which the exact prefixes let through. Folding drops the prefix's last blank, so it is
    // put back for the comparison. This comes before the nearest plain heading is used, so the
    // message speaks of the condition.
    for (std::string_view préfixe : {kComplétionSi, kDroiteSi})
        if (p.starts_with(plié(préfixe) + " ")) {
            g.genre = Genre::Faute;
            g.faute = entre(std::string(nom) + " :") + " : une condition s'écrit " +
                      entre(std::string(sansBlancs(préfixe)) + " NOM = NOMBRE :");
            return g;
        }
    // Nothing is close enough: a line such as "Remarque :" belongs to the section around it.
    if (!meilleur) return g;
    g.genre = Genre::Faute;
    g.faute = entre(std::string(nom) + " :") +
              " n'est pas un titre de section ; vouliez-vous écrire " +
              entre(std::string(meilleur->nom) + " :") + " ?";
    return g;
}

Erreur erreur(int ligne, std::string message) {
    Erreur e;
    e.ligne = ligne;
    e.message = std::move(message);
    return e;
}

// A text line: taken as it stands, or without its straight quotes where it has them at both ends
// (the way to keep a blank an editor would drop).
std::string texteDe(std::string_view s) {
    // One pair of quotes is removed at most, and a lone quote is kept as text. A line of two
    // quotes gives an empty text.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// A section's lines: those that follow its heading, up to the next one.
struct Contenu {
    // Sections are views too: lignes covers consecutive entries of the vector given to
    // litSections, starting right after the heading.
    int ligneDuTitre = 0;
    std::span<const LigneLue> lignes;

    // Without the empty lines at the end.
    std::span<const LigneLue> utiles() const {
        // Empty lines at the start or in the middle stay, since they may be part of a text or
        // count as lines of the figure.
        std::span<const LigneLue> l = lignes;
        while (!l.empty() && sansBlancs(l.back().texte).empty()) l = l.first(l.size() - 1);
        return l;
    }
};

// The file's line of each completion line, for the errors the engine finds in them.
struct LignesDeComplétion {
    // Entry k is the line of the file that Activité::complétion[k] came from. Empty lines are
    // skipped in both, so the number could not be worked out from the heading's line.
    std::vector<int> complétion;
    std::vector<std::vector<int>> cas;
    std::vector<int> sinon;
};

// Reads one activity in two stages: its lines are grouped by section, then each section is checked
// and copied into the Activité, and the engine is called last. It stops at the first fault. Only
// the level of control is kept between calls, so one reader serves all the activities of a set.
class LecteurDActivité {
  public:
    explicit LecteurDActivité(Contrôle contrôle) : contrôle_(contrôle) {}

    // Lines of one activity, headings included; its errors name lines of the file.
    Activité lit(const std::vector<LigneLue>& lignes) {
        // On a fault the activity returned holds what was read before it as well as the error, so
        // callers must look at erreur before they use the rest.
        Activité a;
        if (std::optional<Erreur> e = litSections(lignes, a)) a.erreur = std::move(e);
        return a;
    }

  private:
    // What makes a heading unique in an activity: its section and, for a conditional one, the
    // variable and value. The value is compared as a number, so two spellings of the same number
    // are the same heading.
    struct Cle {
        Section section;
        std::string variable;
        double valeur;
        bool operator<(const Cle& o) const {
            return std::tie(section, variable, valeur) < std::tie(o.section, o.variable, o.valeur);
        }
    };

    std::optional<Erreur> litSections(const std::vector<LigneLue>& lignes, Activité& a) {
        std::map<Cle, Contenu> sections;
        // The map is sorted by key; this keeps the headings in the file's order, which becomes the
        // order of a.cas and so the order in which casChoisi tries the cases.
        std::vector<Cle> ordre;
        // Points into the map, whose elements do not move when others are inserted, so it stays
        // valid while sections are added.
        Contenu* courant = nullptr;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            const LigneLue& l = lignes[i];
            if (courant && !peutÊtreUnTitre(l.texte)) {
                // The lines of a section follow one another in the vector, so adding one only
                // makes the view longer.
                courant->lignes = {courant->lignes.data(), courant->lignes.size() + 1};
                continue;
            }
            const Genre g = genreDe(l.texte);
            if (g.genre == Genre::Faute) return erreur(l.numéro, g.faute);
            if (g.genre == Genre::Contenu) {
                if (courant) {
                    courant->lignes = {courant->lignes.data(), courant->lignes.size() + 1};
                } else if (!sansBlancs(l.texte).empty()) {
                    // Empty lines may come before the first heading; anything else there belongs
                    // to no section.
                    return erreur(l.numéro, entre(std::string(sansBlancs(l.texte))) +
                                                " est en dehors de toute section : une activité "
                                                "commence par un titre de section, par exemple " +
                                                entre("Titre :"));
                }
                continue;
            }
            // litTexte cuts a set at its "Activité :" lines and leaves them out, so such a heading
            // is met here when the file did not open as a set, or when "Ensemble :" comes back
            // inside an activity.
            if (g.section == Section::Ensemble || g.section == Section::Activité)
                return erreur(l.numéro, titreDe(g.section) +
                                            " ne s'écrit que dans un fichier d'ensemble, qui "
                                            "commence par " +
                                            entre("Ensemble :"));
            const Cle clé{g.section, g.condition.variable, g.condition.valeur};
            if (auto déjà = sections.find(clé); déjà != sections.end())
                return erreur(l.numéro, entre(std::string(sansBlancs(l.texte))) +
                                            " est déjà à la ligne " +
                                            std::to_string(déjà->second.ligneDuTitre) +
                                            " : une section ne s'écrit qu'une fois");
            courant = &sections[clé];
            courant->ligneDuTitre = l.numéro;
            // Starts empty just after the heading. With the heading on the last line, i + 1 equals
            // the size, which subspan still accepts.
            courant->lignes = std::span<const LigneLue>(lignes).subspan(i + 1, 0);
            ordre.push_back(clé);
        }

        // Finds plain sections only: a conditional key has a variable name, which estNom never
        // lets be empty.
        auto section = [&](Section s) -> const Contenu* {
            auto it = sections.find(Cle{s, {}, 0});
            return it == sections.end() ? nullptr : &it->second;
        };
        // From here on these five sections exist, which the code below counts on when it
        // dereferences section() without a test. Of several missing, the first in this list is
        // told.
        for (Section obligatoire : {Section::Titre, Section::Consigne, Section::InfoBulle,
                                    Section::Réussite, Section::Figure})
            if (!section(obligatoire))
                return erreur(0, "la section " + titreDe(obligatoire) + " manque");
        if (section(Section::Résumé) && section(Section::RésuméAéré))
            return erreur(section(Section::RésuméAéré)->ligneDuTitre,
                          titreDe(Section::Résumé) + " et " + titreDe(Section::RésuméAéré) +
                              " ne vont pas ensemble : le résumé s'écrit une fois");

        // For a section that must exist and hold one line of text. Empty lines after it are
        // ignored, but one before it counts as the first line, and the text itself is then the
        // line too many.
        auto uneLigne = [&](Section s, std::string& dans) -> std::optional<Erreur> {
            const Contenu& c = *section(s);
            const std::span<const LigneLue> u = c.utiles();
            if (u.empty())
                return erreur(c.ligneDuTitre, "la section " + titreDe(s) +
                                                  " est vide : son texte s'écrit à la ligne "
                                                  "suivante");
            if (u.size() > 1)
                return erreur(u[1].numéro,
                              "la section " + titreDe(s) + " tient sur une seule ligne");
            dans = texteDe(u[0].texte);
            return std::nullopt;
        };
        if (auto e = uneLigne(Section::Titre, a.titre)) return e;
        if (auto e = uneLigne(Section::InfoBulle, a.infoBulle)) return e;
        std::string réussite;
        if (auto e = uneLigne(Section::Réussite, réussite)) return e;
        const std::optional<Condition> r = condition(réussite);
        // Only the value 1 is accepted, so the activity keeps just the variable's name: "test = 1"
        // gives "test".
        if (!r || r->valeur != 1)
            return erreur(section(Section::Réussite)->utiles()[0].numéro,
                          entre(réussite) + " : la réussite s'écrit « NOM = 1 », par exemple " +
                              entre("test = 1"));
        a.réussite = r->variable;

        {
            const Contenu& c = *section(Section::Consigne);
            const std::span<const LigneLue> u = c.utiles();
            if (u.empty())
                return erreur(c.ligneDuTitre, "la section " + titreDe(Section::Consigne) +
                                                  " est vide : la consigne s'écrit à la ligne "
                                                  "suivante");
            for (std::size_t k = 0; k < u.size(); ++k) {
                // The lines are joined by "\r" with none at the end: "a" then "b" gives "a\rb". An
                // empty line in the middle is kept as two "\r" in a row.
                if (k > 0) a.consigne += '\r';
                a.consigne += texteDe(u[k].texte);
            }
        }
        // At most one of the two is present after the check above. The lines stay separate
        // entries, each but the last with its "\r"; an empty section gives an empty summary and no
        // fault.
        for (Section s : {Section::Résumé, Section::RésuméAéré}) {
            const Contenu* c = section(s);
            if (!c) continue;
            a.résuméAéré = s == Section::RésuméAéré;
            const std::span<const LigneLue> u = c->utiles();
            for (std::size_t k = 0; k < u.size(); ++k)
                a.résumé.push_back(texteDe(u[k].texte) + (k + 1 < u.size() ? "\r" : ""));
        }
        {
            const Contenu& c = *section(Section::Figure);
            const std::span<const LigneLue> u = c.utiles();
            if (u.empty())
                return erreur(c.ligneDuTitre, "la section " + titreDe(Section::Figure) +
                                                  " est vide : la figure s'écrit à la ligne "
                                                  "suivante");
            // The figure's lines are copied without skipping any, so line n for the engine is line
            // ligneDeLaFigure + n - 1 of the file.
            a.ligneDeLaFigure = u.front().numéro;
            std::size_t taille = 0;
            // The 2 is for the "\r\n" put after each line, whatever ending the file itself uses.
            for (const LigneLue& l : u) taille += l.texte.size() + 2;
            a.figure.reserve(taille);
            for (const LigneLue& l : u) {
                a.figure.append(l.texte).append("\r\n", 2);
            }
        }
        LignesDeComplétion numéros;
        // Unlike utiles(), this drops empty lines wherever they are. The line's number is stored
        // in the same step as its text, so the two lists keep the same length and order. The text
        // keeps its blanks.
        auto lignesDe = [](const Contenu& c, std::vector<int>& n) {
            std::vector<std::string> l;
            for (const LigneLue& x : c.lignes)
                if (!sansBlancs(x.texte).empty()) {
                    l.emplace_back(x.texte);
                    n.push_back(x.numéro);
                }
            return l;
        };
        if (const Contenu* c = section(Section::Complétion))
            a.complétion = lignesDe(*c, numéros.complétion);
        // Read before the conditional sections below, which check their variable against this
        // list; the file may therefore write them in either order.
        if (const Contenu* c = section(Section::ValeursFigées)) {
            for (const LigneLue& l : c->lignes) {
                const std::string_view nom = sansBlancs(l.texte);
                if (nom.empty()) continue;
                if (!estNom(nom))
                    return erreur(l.numéro, entre(nom) +
                                                " n'est pas un nom de valeur de la "
                                                "figure : un nom par ligne, par "
                                                "exemple " +
                                                entre("tst2"));
                a.valeursFigées.emplace_back(nom);
            }
        }
        if (const Contenu* c = section(Section::Vérification)) {
            // The check's lines are kept with their empty ones, so entry k is at this line plus k.
            a.ligneDeLaVérification = c->ligneDuTitre + 1;
            for (const LigneLue& l : c->utiles()) a.vérification.emplace_back(l.texte);
        }
        for (const Cle& clé : ordre) {
            const bool complétion =
                clé.section == Section::ComplétionSi || clé.section == Section::ComplétionSinon;
            const bool droite =
                clé.section == Section::DroiteSi || clé.section == Section::DroiteSinon;
            // The plain sections were handled above; this loop is for the conditional ones and the
            // two "sinon".
            if (!complétion && !droite) continue;
            // The key comes from ordre, so it is already in the map and nothing is inserted.
            const Contenu& c = sections[clé];
            Cas* cas = nullptr;
            if (clé.section == Section::ComplétionSinon || clé.section == Section::DroiteSinon) {
                // "Complétion sinon" and "Droite sinon" fill the same Cas, made by whichever comes
                // first.
                if (!a.sinon) a.sinon.emplace();
                cas = &*a.sinon;
            } else {
                if (std::find(a.valeursFigées.begin(), a.valeursFigées.end(), clé.variable) ==
                    a.valeursFigées.end())
                    return erreur(c.ligneDuTitre, entre(clé.variable) +
                                                      " n'est pas dans la section " +
                                                      titreDe(Section::ValeursFigées) +
                                                      " : une condition lit une valeur figée");
                // In the same way "Complétion si tst2 = 1 :" and "Droite si tst2 = 1 :" share one
                // Cas, found by its variable and value.
                auto it = std::find_if(a.cas.begin(), a.cas.end(), [&](const Cas& x) {
                    return x.variable == clé.variable && x.valeur == clé.valeur;
                });
                if (it == a.cas.end()) {
                    a.cas.push_back(Cas{clé.variable, clé.valeur, {}, {}});
                    it = a.cas.end() - 1;
                }
                // Taken only after the insertion, which may move the elements of a.cas, and not
                // used beyond this turn of the loop.
                cas = &*it;
            }
            if (complétion) {
                std::vector<int>* n = &numéros.sinon;
                if (clé.section == Section::ComplétionSi) {
                    const auto rang = static_cast<std::size_t>(cas - a.cas.data());
                    if (numéros.cas.size() <= rang) numéros.cas.resize(rang + 1);
                    n = &numéros.cas[rang];
                }
                cas->lignes = lignesDe(c, *n);
            } else {
                // Without exactly one line there is no name to take; the fault is told at the
                // heading if the section is empty, else at the second line.
                const std::span<const LigneLue> u = c.utiles();
                if (u.size() != 1)
                    return erreur(u.empty() ? c.ligneDuTitre : u[1].numéro,
                                  entre(std::string(nomDe(clé.section)) + " :") +
                                      " tient sur une seule ligne : le nom de la droite");
                cas->droite = texteDe(u[0].texte);
            }
        }
        // The engine comes last, once the sections are known to be well formed. FigureNonLue
        // leaves it out, Complet has it try the completion too, and any other level stops after
        // the figure.
        if (contrôle_ != Contrôle::FigureNonLue)
            return litLaFigure(a, *section(Section::Réussite), numéros,
                               contrôle_ == Contrôle::Complet);
        return std::nullopt;
    }

    // The figure read as the window will read it: its first fault at its line of the file.
    static std::optional<Erreur> litLaFigure(const Activité& a, const Contenu& réussite,
                                             const LignesDeComplétion& numéros,
                                             bool avecLaComplétion) {
        auto lue = figure::Figure::read(a.figure);
        if (auto* e = std::get_if<figure::Error>(&lue))
            return erreur(a.ligneDeLaFigure + std::max(e->line, 1) - 1, e->message);
        figure::Figure& f = std::get<figure::Figure>(lue);
        std::size_t objets = 0;
        f.forEachObject([&objets](const figure::ObjectView&) { ++objets; });
        if (objets > kObjetsMax)
            return erreur(a.ligneDeLaFigure, "la figure a " + std::to_string(objets) +
                                                 " objets, au plus " + std::to_string(kObjetsMax) +
                                                 " sont possibles");
        if (!f.has(a.réussite))
            return erreur(réussite.utiles()[0].numéro,
                          "la figure n'a pas de valeur " + entre(a.réussite));
        // Told without a line: the activity keeps the frozen values' names but not where they were
        // written.
        for (const std::string& v : a.valeursFigées)
            if (!f.has(v)) return erreur(0, "la figure n'a pas de valeur " + entre(v) + " à figer");
        return avecLaComplétion ? litLaComplétion(a, f, numéros) : std::nullopt;
    }

    // The completion sent to the figure as at a success, along each way it can take, so that a
    // line that cannot be read is told at its line now rather than ignored in front of a pupil.
    // The figure read is used up; each way but the last works on a copy.
    static std::optional<Erreur> litLaComplétion(const Activité& a, figure::Figure& f,
                                                 const LignesDeComplétion& numéros) {
        // Sends the lines in order and stops at the first one refused; n gives the file's line for
        // each, so it must be at least as long as the list of lines.
        auto envoie = [](figure::Figure& g, const std::vector<std::string>& lignes,
                         const std::vector<int>& n) -> std::optional<Erreur> {
            for (std::size_t k = 0; k < lignes.size(); ++k)
                if (const figure::Status e = g.apply(lignes[k])) return erreur(n[k], e->message);
            return std::nullopt;
        };
        // The lines common to all ways go in first, before any copy is made, so each way starts
        // from a figure that already has them.
        if (auto e = envoie(f, a.complétion, numéros.complétion)) return e;
        std::vector<std::pair<const Cas*, const std::vector<int>*>> chemins;
        for (std::size_t k = 0; k < a.cas.size(); ++k)
            chemins.emplace_back(&a.cas[k], &numéros.cas[k]);
        if (a.sinon) chemins.emplace_back(&*a.sinon, &numéros.sinon);
        for (std::size_t k = 0; k < chemins.size(); ++k) {
            std::optional<figure::Figure> copie;
            // A copy is needed while other ways remain, because a way's lines change the figure;
            // the last one can use the original.
            if (k + 1 < chemins.size()) copie.emplace(f);
            figure::Figure& g = copie ? *copie : f;
            // For the case tst2 = 1 the figure is sent "tst2 = 1" and 0 for the other frozen
            // values. The "sinon" case has no variable, so all of them are sent as 0.
            const Cas& cas = *chemins[k].first;
            // The frozen values as this way finds them.
            for (const std::string& v : a.valeursFigées)
                (void)g.apply(v + " = " + (v == cas.variable ? écritNombre(cas.valeur) : "0"));
            // Comes after the frozen values are set, since the case's lines may depend on them.
            if (auto e = envoie(g, cas.lignes, *chemins[k].second)) return e;
        }
        return std::nullopt;
    }

    // Writes the value as text for a line sent to the engine; if the conversion reports an error,
    // the text is "0".
    static std::string écritNombre(double v) {
        char texte[64];
        const auto [fin, e] = figure::lang::toCharsShortestFixed(texte, texte + sizeof texte, v);
        return e == std::errc() ? std::string(texte, fin) : "0";
    }

    Contrôle contrôle_;
};

// The file cut into lines (a final "\r" dropped, as Windows editors write them), each checked for
// length and encoding: the faults, in order, go to the activities that hold them.
std::vector<Erreur> découpe(std::string_view texte, std::vector<LigneLue>& lignes) {
    // Filled in the order of the lines, so the first fault found in a range of lines is also the
    // earliest.
    std::vector<Erreur> fautes;
    if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);  // a byte order mark
    // Line by line only where the whole text is not UTF-8, to tell where.
    const bool valide = !premierOctetInvalide(texte);
    // A guess of 32 bytes a line, only to spare reallocations; more lines than that still fit.
    lignes.reserve(texte.size() / 32 + 1);
    int numéro = 0;
    while (!texte.empty()) {
        const std::size_t fin = texte.find('\n');
        std::string_view l = texte.substr(0, fin);
        // A last line with no "\n" counts, and a final "\n" adds no empty line: "a\nb" and
        // "a\nb\n" both give two lines.
        texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
        ++numéro;
        if (l.ends_with('\r')) l.remove_suffix(1);
        // Length is checked before encoding, so a line gets one fault at most. Both the length and
        // the column told are counted in bytes, not in characters.
        if (l.size() > kLongueurMaxLigne)
            fautes.push_back(
                erreur(numéro, "la ligne a " + std::to_string(l.size()) + " octets, au plus " +
                                   std::to_string(kLongueurMaxLigne) + " sont possibles"));
        else if (const std::optional<std::size_t> o =
                     valide ? std::nullopt : premierOctetInvalide(l))
            fautes.push_back(erreur(numéro, "le texte n'est pas en UTF-8 (colonne " +
                                                std::to_string(*o + 1) +
                                                ") : enregistrez le fichier avec le codage UTF-8"));
        // A faulty line is stored as well, which keeps the line of number n at index n - 1.
        lignes.push_back({numéro, l});
    }
    return fautes;
}

// A set refused as a whole: it has the error and no activities.
Ensemble enErreur(Erreur e) {
    Ensemble s;
    s.erreur = std::move(e);
    return s;
}

// Called for a count out of bounds, so anything but 0 is worded as too many.
std::string compte(std::size_t n) {
    return n == 0 ? "aucune activité, il en faut au moins une"
                  : std::to_string(n) + " activités, au plus " + std::to_string(kActivitésMax) +
                        " sont possibles";
}

}  // namespace

std::string Erreur::texte() const {
    std::string t = activité > 0 ? "Activité " + std::to_string(activité) : "Ensemble";
    if (!fichier.empty()) t += " (" + fichier + ")";
    if (ligne > 0) t += ", ligne " + std::to_string(ligne);
    // The engine's part is typographic already; the reader's own words are made so here.
    return figure::lang::typographie(t + " : " + message);
}

const Cas* Activité::casChoisi(const std::vector<std::pair<std::string, double>>& valeurs) const {
    // The first case in the file's order wins, and the value must be exactly equal. With no match
    // the "sinon" case is returned, or null if there is none. The pointer leads into this activity
    // and lasts no longer than it.
    for (const Cas& c : cas)
        for (const auto& [nom, valeur] : valeurs)
            if (nom == c.variable && valeur == c.valeur) return &c;
    return sinon ? &*sinon : nullptr;
}

// The set's own error comes first, then one at most for each activity, in order; an empty list
// means that everything was read.
std::vector<Erreur> Ensemble::erreurs() const {
    std::vector<Erreur> e;
    if (erreur) e.push_back(*erreur);
    for (const Activité& a : activités)
        if (a.erreur) e.push_back(*a.erreur);
    return e;
}

Ensemble litTexte(std::string_view texte, Contrôle contrôle) {
    // The size is checked before the text is cut, so the work and the number of lines are bounded.
    if (texte.size() > kTailleMaxFichier)
        return enErreur(erreur(0, "le fichier a " + std::to_string(texte.size()) +
                                      " octets, au plus " + std::to_string(kTailleMaxFichier) +
                                      " sont possibles"));
    std::vector<LigneLue> lignes;
    const std::vector<Erreur> fautes = découpe(texte, lignes);
    LecteurDActivité lecteur(contrôle);
    // An upper bound above any line number, used for the last part of a file, which has no heading
    // after it.
    constexpr int kFin = 1 << 30;
    auto fauteEntre = [&](int première, int dernière) -> std::optional<Erreur> {
        // Both ends are included, so a fault on the "Activité :" line itself goes to the activity
        // it opens.
        for (const Erreur& e : fautes)
            if (e.ligne >= première && e.ligne <= dernière) return e;
        return std::nullopt;
    };
    // A line that cannot be read is the only fault told of its activity.
    auto litUne = [&](const std::vector<LigneLue>& siennes, int première, int dernière, int rang) {
        Activité a;
        if (std::optional<Erreur> e = fauteEntre(première, dernière))
            a.erreur = std::move(e);
        else
            a = lecteur.lit(siennes);
        // The reader does not know its place in the set; the rank, from 1, is added here.
        if (a.erreur) a.erreur->activité = rang;
        return a;
    };

    // The first line that is not content decides how the file is read. A misspelt "Ensembl :"
    // makes it a lone activity, whose reading then reports that very fault.
    auto premierTitre = std::find_if(lignes.begin(), lignes.end(), [](const LigneLue& l) {
        return genreDe(l.texte).genre != Genre::Contenu;
    });
    const bool estUnEnsemble = premierTitre != lignes.end() &&
                               genreDe(premierTitre->texte).genre == Genre::Titre &&
                               genreDe(premierTitre->texte).section == Section::Ensemble;
    Ensemble ensemble;
    if (!estUnEnsemble) {
        ensemble.activités.push_back(litUne(lignes, 1, kFin, 1));
        return ensemble;
    }

    // Where each activity begins: at its "Activité :" line.
    std::vector<std::size_t> débuts;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Genre g = genreDe(lignes[i].texte);
        if (g.genre == Genre::Titre && g.section == Section::Activité) débuts.push_back(i);
    }
    // Everything before the first "Activité :" is the header, which may hold the "Ensemble :"
    // line, the title and empty lines.
    const std::size_t finEnTête = débuts.empty() ? lignes.size() : débuts.front();
    // A line that cannot be read in the header spoils the whole set, whereas one further down
    // spoils only its activity.
    if (std::optional<Erreur> e =
            fauteEntre(1, finEnTête < lignes.size() ? lignes[finEnTête].numéro - 1 : kFin))
        return enErreur(*e);
    for (std::size_t i = 0; i < finEnTête; ++i) {
        const LigneLue& l = lignes[i];
        // Compared by address, so only the heading that opened the set is skipped; a second
        // "Ensemble :" is refused below.
        if (&l == &*premierTitre) continue;
        const Genre g = genreDe(l.texte);
        if (g.genre == Genre::Faute) return enErreur(erreur(l.numéro, g.faute));
        if (g.genre == Genre::Titre)
            return enErreur(erreur(l.numéro, titreDe(g.section) + " vient après une ligne " +
                                                 entre("Activité :") +
                                                 " : chaque activité de l'ensemble en commence "
                                                 "une"));
        if (sansBlancs(l.texte).empty()) continue;
        if (!ensemble.titre.empty())
            return enErreur(erreur(l.numéro, "le titre de l'ensemble tient sur une seule ligne"));
        ensemble.titre = texteDe(l.texte);
    }
    // Also reached when the title was written as two quotes with nothing between, which texteDe
    // makes empty.
    if (ensemble.titre.empty())
        return enErreur(erreur(
            premierTitre->numéro,
            "l'ensemble n'a pas de titre : il s'écrit à la ligne qui suit " + entre("Ensemble :")));
    if (débuts.empty() || débuts.size() > kActivitésMax)
        return enErreur(erreur(0, compte(débuts.size())));
    for (std::size_t k = 0; k < débuts.size(); ++k) {
        const std::size_t fin = k + 1 < débuts.size() ? débuts[k + 1] : lignes.size();
        // The "Activité :" line is left out, and the lines keep their numbers in the file. Two
        // such headings in a row give an empty list, which is told as a missing section.
        const std::vector<LigneLue> siennes(lignes.begin() + static_cast<long>(débuts[k]) + 1,
                                            lignes.begin() + static_cast<long>(fin));
        const int dernière = fin < lignes.size() ? lignes[fin].numéro - 1 : kFin;
        // An activity with a fault is added like the others, so the ranks follow the file and the
        // rest are still read.
        ensemble.activités.push_back(
            litUne(siennes, lignes[débuts[k]].numéro, dernière, static_cast<int>(k + 1)));
    }
    return ensemble;
}

namespace {

std::optional<std::string> litFichier(const std::filesystem::path& chemin, std::string& faute) {
    std::error_code ec;
    // The size is asked for before anything is loaded, so a file over the limit is refused without
    // being read. The reason goes in faute each time no text is returned.
    const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
    if (ec) {
        faute = "le fichier ne peut pas être lu";
        return std::nullopt;
    }
    if (taille > kTailleMaxFichier) {
        faute = "le fichier a " + std::to_string(taille) + " octets, au plus " +
                std::to_string(kTailleMaxFichier) + " sont possibles";
        return std::nullopt;
    }
    std::ifstream in(chemin, std::ios::binary);
    std::string texte(static_cast<std::size_t>(taille), '\0');
    in.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    // Covers a file that does not open as well as one that has become shorter than the size just
    // read. An empty file passes, as a read of 0 bytes.
    if (!in) {
        faute = "le fichier ne peut pas être lu";
        return std::nullopt;
    }
    return texte;
}

}  // namespace

Ensemble litChemin(const std::filesystem::path& chemin, Contrôle contrôle) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With ec given, a path that does not exist raises no exception: it is neither a file nor a
    // folder, and ends in the error below.
    const fs::file_status état = fs::status(chemin, ec);
    if (fs::is_regular_file(état)) {
        std::string faute;
        const std::optional<std::string> texte = litFichier(chemin, faute);
        if (!texte) return enErreur(erreur(0, faute));
        return litTexte(*texte, contrôle);
    }
    if (!fs::is_directory(état))
        return enErreur(
            erreur(0, entre(chemin.string()) + " n'est ni un fichier d'activités ni un dossier"));

    // Only the folder's own files, and none that a link takes elsewhere.
    const fs::path dossier = fs::weakly_canonical(chemin, ec);
    std::vector<fs::path> fichiers;
    std::size_t vues = 0;
    for (fs::directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec)) {
        // Counts every entry, not only the activities, so a folder full of other files does not
        // make the search long.
        if (++vues > kEntréesMaxDossier) break;
        const fs::path& p = it->path();
        // A hidden file is an editor's or a file manager's, not an activity of the set.
        if (p.extension() != ".activite" || p.filename().string().starts_with('.')) continue;
        std::error_code e2;
        if (!fs::is_regular_file(fs::status(p, e2))) continue;
        // Links are resolved on both sides, since the folder may itself have been given through a
        // link or as a relative path.
        const fs::path vrai = fs::weakly_canonical(p, e2);
        if (e2 || vrai.parent_path() != dossier) continue;
        fichiers.push_back(p);
    }
    // A folder is listed in no set order, and an activity's rank comes from this one. Names are
    // compared as text, so "10.activite" comes before "2.activite".
    std::sort(fichiers.begin(), fichiers.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    if (fichiers.empty() || fichiers.size() > kActivitésMax)
        return enErreur(erreur(0, compte(fichiers.size())));

    Ensemble ensemble;
    // Taken from the resolved path, so a folder given as "." still has a name.
    ensemble.titre = dossier.filename().string();
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
        const std::string nom = fichiers[k].filename().string();
        Activité a;
        std::string faute;
        if (const std::optional<std::string> texte = litFichier(fichiers[k], faute)) {
            // Each file is read as a text of its own, so the lines named in its errors count from
            // its own start.
            Ensemble un = litTexte(*texte, contrôle);
            if (un.erreur) {
                a.erreur = un.erreur;
            } else if (un.activités.size() != 1) {
                a.erreur = erreur(0,
                                  "un fichier d'un dossier d'activités tient une seule "
                                  "activité, sans " +
                                      entre("Ensemble :"));
            } else {
                a = std::move(un.activités.front());
            }
        } else {
            a.erreur = erreur(0, faute);
        }
        a.fichier = nom;
        if (a.erreur) {
            // Replaces the rank given by litTexte, which knew only the one file, with the file's
            // place in the folder.
            a.erreur->activité = static_cast<int>(k + 1);
            a.erreur->fichier = nom;
        }
        // A file that could not be read still takes its place, with its error, so the activities
        // after it keep their ranks.
        ensemble.activités.push_back(std::move(a));
    }
    return ensemble;
}

}  // namespace activities
