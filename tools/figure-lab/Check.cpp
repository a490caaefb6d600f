// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure-lab/Check.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "figure-lab/Lab.h"
#include "figure-lab/Scenario.h"
#include "figure/view/Hand.h"
#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"

namespace figurelab {

namespace {

// From this far from its place, a point is seen off it: a thick mark is five pixels across.
constexpr double kVisiblePx = 4;
// How far the sweep goes: past a finger's reach, where the figure's own tolerance is all that
// holds a point, so that a figure accepting a visibly wrong drawing is found.
constexpr int kSweepPx = 30;
// One direction every 45 degrees. With 30 radii and two kinds of hand, a point costs 480 trials,
// each on a figure read afresh.
constexpr int kDirections = 8;

// Returns a view into the caller's text, which must outlive it. A '\r' is dropped at the end only,
// so that files with Windows line ends read the same.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A "> " command and the answer line that follows it. While attendu is empty the command still
// waits for its answer, and blocs uses that state to pair the two.
struct Étape {
    int ligne = 0;
    std::string commande;
    std::optional<std::string> attendu;
};

struct Bloc {
    std::string nom;
    int ligne = 0;
    std::vector<Étape> étapes;
};

// The section cut into checks: a "figure:" line starts the next on a fresh figure, and the
// comment just above a check names it.
std::vector<Bloc> blocs(const activities::Activité& a, std::vector<std::string>& erreurs) {
    std::vector<Bloc> out;
    std::string commentaire;
    // The number in a default name counts the named checks too: an unnamed check after two others
    // is "vérification 3". Clearing the comment keeps it from naming the next check as well.
    auto ouvre = [&](int ligne) {
        Bloc b;
        b.ligne = ligne;
        b.nom =
            commentaire.empty() ? "vérification " + std::to_string(out.size() + 1) : commentaire;
        out.push_back(std::move(b));
        commentaire.clear();
    };
    for (std::size_t i = 0; i < a.vérification.size(); ++i) {
        const int ligne = a.ligneDeLaVérification + static_cast<int>(i);
        const std::string_view l = trimmed(a.vérification[i]);
        // A blank line leaves the pending comment in place, so the comment may stand a little
        // above its check.
        if (l.empty()) continue;
        if (l.front() == '#') {
            std::string_view c = trimmed(l.substr(1));
            // Each comment line replaces the one before, so of several in a row the last gives the
            // name.
            commentaire = std::string(c);
            continue;
        }
        // What follows the colon isn't read: the figure always comes from the activity itself.
        if (l.starts_with("figure:")) {
            ouvre(ligne);
            continue;
        }
        // The first check may leave out its "figure:" line.
        if (out.empty()) ouvre(ligne);
        Bloc& b = out.back();
        // The blank is part of the mark. A lone ">" is therefore taken as an answer line, not as a
        // command.
        if (l.starts_with("> ")) {
            if (!b.étapes.empty() && !b.étapes.back().attendu) {
                erreurs.push_back("ligne " + std::to_string(ligne) + " : la commande « " +
                                  b.étapes.back().commande + " » n'a pas de réponse attendue");
            }
            b.étapes.push_back({ligne, std::string(l.substr(2)), std::nullopt});
        } else if (b.étapes.empty() || b.étapes.back().attendu) {
            erreurs.push_back("ligne " + std::to_string(ligne) +
                              " : une réponse attendue sans commande avant elle");
        } else {
            b.étapes.back().attendu = std::string(l);
        }
        // Once a command or an answer has been read, an earlier comment no longer stands just
        // above a check and must not name the next one.
        commentaire.clear();
    }
    if (!out.empty() && !out.back().étapes.empty() && !out.back().étapes.back().attendu) {
        erreurs.push_back("ligne " + std::to_string(out.back().étapes.back().ligne) +
                          " : la commande « " + out.back().étapes.back().commande +
                          " » n'a pas de réponse attendue");
    }
    return out;
}

// Gives each trial its own figure, so that nothing moved in one is carried into another. The view
// is set to the size the sweep's mapping uses, so that pixels mean the same on both sides. Empty
// when the activity's text can't be read as a figure.
std::optional<Lab> nouvelleFigure(const activities::Activité& a) {
    auto made = Lab::fromText(a.figure);
    if (!std::holds_alternative<Lab>(made)) return std::nullopt;
    Lab lab = std::move(std::get<Lab>(made));
    lab.run("view " + std::to_string(kVueLargeur) + " " + std::to_string(kVueHauteur));
    return lab;
}

// Reads the point back through the text of "pos", so the coordinates carry twelve significant
// digits. Answers that aren't two numbers give nothing: "undefined" has no blank to split at, and
// the first word of "error: ..." isn't a number.
std::optional<figure::Vec> position(Lab& lab, const std::string& point) {
    const std::optional<std::string> answer = lab.run("pos " + point);
    if (!answer) return std::nullopt;
    const std::size_t blank = answer->find(' ');
    if (blank == std::string::npos) return std::nullopt;
    auto x = parseNumber(std::string_view(*answer).substr(0, blank));
    auto y = parseNumber(std::string_view(*answer).substr(blank + 1));
    if (!x || !y) return std::nullopt;
    return figure::Vec{*x, *y};
}

// The drawing succeeds when the value named by the activity's réussite matches 1 in the "~ 1e-9"
// form rather than as exact text.
bool réussit(Lab& lab, const activities::Activité& a) {
    const std::optional<std::string> v = lab.run("value " + a.réussite);
    return v && answerMatches("~ 1e-9 1", *v);
}

// A gesture of the hand: "mouse X1 Y1 X2 Y2" or "touch X1 Y1 X2 Y2".
struct Geste {
    std::size_t étape = 0;
    bool doigt = false;
    double x1 = 0, y1 = 0;
    std::string point;  // the drawn point the pupil takes hold of
};

// Keeps where the gesture starts and whether a finger makes it: "touch 1 2 3 4" gives doigt true,
// x1 = 1 and y1 = 2. The last two words are counted but not parsed here. The point stays empty,
// for the caller to fill from what lies under the hand.
std::optional<Geste> geste(const Étape& e, std::size_t index) {
    const bool souris = e.commande.starts_with("mouse ");
    if (!souris && !e.commande.starts_with("touch ")) return std::nullopt;
    std::vector<std::string_view> mots;
    // Both verbs take six characters with their blank, so one offset serves for either.
    std::string_view rest = std::string_view(e.commande).substr(6);
    while (!(rest = trimmed(rest)).empty()) {
        const std::size_t blank = rest.find_first_of(" \t");
        mots.push_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
    }
    if (mots.size() != 4) return std::nullopt;
    auto x1 = parseNumber(mots[0]);
    auto y1 = parseNumber(mots[1]);
    if (!x1 || !y1) return std::nullopt;
    return Geste{index, !souris, *x1, *y1, {}};
}

// One decimal is enough for the author: 4.26 becomes 43 tenths, then "4.3".
std::string pixels(double px) {
    return formatNumber(std::round(px * 10) / 10);
}

}  // namespace

// A short reach doesn't count against the activity; texteDuRapport only warns about it. A single
// false success does, because the figure then accepts a wrong drawing.
bool RapportActivité::réussi() const {
    if (!erreurs.empty()) return false;
    for (const VérificationNommée& v : vérifications)
        if (!v.réussie) return false;
    for (const Portée& p : portées)
        if (!p.fauxSuccès.empty()) return false;
    return true;
}

// Works in stages, where an entry in erreurs ends the work and leaves the later parts of the
// report empty. A named check that fails is not such an error: the other checks and the sweep
// still run, so the author gets as much as possible at once.
RapportActivité vérifieActivité(const activities::Activité& a, int numéro) {
    RapportActivité r;
    r.numéro = numéro;
    r.titre = a.titre;
    if (a.erreur) {
        r.erreurs.push_back(a.erreur->texte());
        return r;
    }
    const std::vector<Bloc> checks = blocs(a, r.erreurs);
    if (checks.empty()) {
        r.erreurs.push_back(
            "la section « Vérification : » manque ou est vide : écrivez-y au moins "
            "la solution prévue, qui doit réussir");
        return r;
    }
    // blocs adds its complaints to the same list, and a badly paired section is not run at all.
    if (!r.erreurs.empty()) return r;

    // The author's own checks, each on a fresh figure.
    for (const Bloc& b : checks) {
        VérificationNommée v{b.nom, b.ligne, true, {}};
        std::optional<Lab> lab = nouvelleFigure(a);
        if (!lab) {
            r.erreurs.push_back("la figure ne peut pas être lue");
            return r;
        }
        for (const Étape& e : b.étapes) {
            const std::optional<std::string> answer = lab->run(e.commande);
            // Lab::run gives no answer only for a blank line or a comment, such as "> # note". An
            // unknown verb does get an answer, one starting with "error: ", which a check may
            // expect like any other.
            if (!answer) {
                v.réussie = false;
                v.détail = "ligne " + std::to_string(e.ligne) + " : « " + e.commande +
                           " » n'est pas une commande";
                // Later steps build on the state this one should have left, so their failures
                // would only repeat the first.
                break;
            }
            if (!answerMatches(*e.attendu, *answer)) {
                v.réussie = false;
                v.détail = "ligne " + std::to_string(e.ligne) + " : « " + e.commande +
                           " » devait répondre « " + *e.attendu + " », elle répond « " + *answer +
                           " »";
                break;
            }
        }
        r.vérifications.push_back(std::move(v));
    }

    // The first check is the intended solution: it must solve the drawing, and its gestures say
    // which points the pupil places and where.
    const Bloc& solution = checks.front();
    // Used below without a test: the loop above has already read this same text at least once and
    // returned if it couldn't.
    std::optional<Lab> lab = nouvelleFigure(a);
    std::vector<Geste> gestes;
    for (std::size_t i = 0; i < solution.étapes.size(); ++i) {
        std::optional<Geste> g = geste(solution.étapes[i], i);
        if (g) {
            // The point the pupil sees and aims, which may be held on an image of what the
            // hand moves.
            const figure::view::ViewMapping vue(lab->figure().window(),
                                                {double(kVueLargeur), double(kVueHauteur)});
            // The scene is built before the command runs, because the gesture moves the very point
            // being looked for. It is rebuilt for each gesture, as the steps between may have
            // changed the figure.
            const figure::view::FigureScene scene(lab->figure());
            const auto grab =
                figure::view::Hand::pick(scene, vue, vue.toView({g->x1, g->y1}),
                                         figure::view::hitTolerancePx(vue.size(), g->doigt));
            if (grab) g->point = grab->shown;
        }
        const std::optional<std::string> answer = lab->run(solution.étapes[i].commande);
        // A gesture that took hold of no point, or was answered "none", places nothing and has
        // nothing to sweep.
        if (g && !g->point.empty() && answer && *answer != "none") gestes.push_back(*g);
    }
    // The sweep moves one point away from a solved drawing, so its results mean nothing unless the
    // solution itself succeeds.
    if (!réussit(*lab, a)) {
        r.erreurs.push_back("la solution prévue (« " + solution.nom + " », ligne " +
                            std::to_string(solution.ligne) + ") ne réussit pas : « " + a.réussite +
                            " » ne vaut pas 1 à sa fin");
        return r;
    }
    // Each point's last gesture is the one that places it.
    std::vector<Geste> derniers;
    // Walks backwards and keeps the first gesture met for each point, inserting at the front to
    // restore the order. Gestures on A, B, then A again leave B and the second A.
    for (auto it = gestes.rbegin(); it != gestes.rend(); ++it) {
        bool vu = false;
        for (const Geste& d : derniers) vu = vu || d.point == it->point;
        if (!vu) derniers.insert(derniers.begin(), *it);
    }
    const figure::view::ViewMapping mapping(lab->figure().window(),
                                            {double(kVueLargeur), double(kVueHauteur)});

    for (const Geste& g : derniers) {
        // Read at the end of the whole solution, so it is where the point finally rests, even if
        // later steps moved it after its own gesture. A name with no defined position is skipped.
        const std::optional<figure::Vec> place = position(*lab, g.point);
        if (!place) continue;
        Portée p;
        p.point = g.point;
        p.place = *place;
        for (const bool doigt : {false, true}) {
            double portée = 0;
            bool tenue = true;
            // portée is the last radius before the first failure: if 1 to 7 pass in every
            // direction, 8 fails and 9 passes, it stays at 7. The loop goes on after a failure
            // because a false success may lie further out.
            for (int px = 1; px <= kSweepPx; ++px) {
                bool toutes = true;
                for (int k = 0; k < kDirections; ++k) {
                    const double angle = 2 * std::numbers::pi * k / kDirections;
                    const graphics::PointF at = mapping.toView(*place);
                    // The offset is added in pixels, then turned into figure coordinates, so that
                    // a radius means the same on screen whatever the figure's scale.
                    const figure::Vec cible = mapping.toFigure(
                        {at.x + px * std::cos(angle), at.y + px * std::sin(angle)});
                    // The whole solution, then this point taken from its place and let go
                    // off it: the other points are where the solution put them whatever the
                    // order they were placed in.
                    std::optional<Lab> essai = nouvelleFigure(a);
                    for (const Étape& e : solution.étapes) essai->run(e.commande);
                    essai->run(std::string(doigt ? "touch " : "mouse ") + formatNumber(place->x) +
                               " " + formatNumber(place->y) + " " + formatNumber(cible.x) + " " +
                               formatNumber(cible.y));
                    const bool passe = réussit(*essai, a);
                    toutes = toutes && passe;
                    const std::optional<figure::Vec> fin = position(*essai, g.point);
                    // The first false success found is the one kept, at the smallest radius for
                    // that hand. The mouse is swept first, so a finger's is told only when the
                    // mouse had none.
                    if (passe && fin && p.fauxSuccès.empty()) {
                        const graphics::PointF vu = mapping.toView(*fin);
                        const double écart = std::hypot(vu.x - at.x, vu.y - at.y);
                        // Measured from where the point came to rest, not from where it was let
                        // go. A release 10 px away that the figure pulls back into place gives 0
                        // and is no false success.
                        if (écart >= kVisiblePx) {
                            p.fauxSuccès =
                                std::string(doigt ? "un doigt lâché" : "une souris lâchée") +
                                " à " + std::to_string(px) + " px de la place laisse " + g.point +
                                " à " + pixels(écart) + " px d'elle, et le dessin réussit";
                        }
                    }
                }
                if (toutes && tenue) portée = px;
                tenue = tenue && toutes;
            }
            (doigt ? p.doigt : p.souris) = portée;
        }
        r.portées.push_back(std::move(p));
    }
    return r;
}

// The verdict in the first line comes from réussi, and the details follow in the order the checks
// were made.
std::string texteDuRapport(const RapportActivité& r) {
    std::string out = "Activité " + std::to_string(r.numéro);
    if (!r.titre.empty()) out += " « " + r.titre + " »";
    out += r.réussi() ? " : vérifiée\n" : " : à revoir\n";
    for (const std::string& e : r.erreurs) out += "  erreur : " + e + "\n";
    for (const VérificationNommée& v : r.vérifications) {
        out += std::string(v.réussie ? "  réussie : " : "  ÉCHOUÉE : ") + v.nom + "\n";
        if (!v.réussie) out += "    " + v.détail + "\n";
    }
    for (const Portée& p : r.portées) {
        // A reach of 30 px is where the sweep stops, so it means at least that much.
        out += "  " + p.point + " : réussit lâché jusqu'à " + pixels(p.souris) +
               " px de sa place à la souris, " + pixels(p.doigt) +
               " px au doigt (écran 1920 x 1080)\n";
        if (!p.fauxSuccès.empty()) out += "    FAUX SUCCÈS : " + p.fauxSuccès + "\n";
        // Advice only: a reach of 5 px with the mouse prints the warning, but the activity can
        // still be "vérifiée".
        if (p.souris < 6 || p.doigt < 12) {
            out +=
                "    attention : à moins de 6 px à la souris et de 12 px au doigt, l'élève "
                "manquera "
                "souvent cette place\n";
        }
    }
    return out;
}

}  // namespace figurelab
