// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page's own module: the activity reader, the engine and figure-lab's check, for the
// page where a teacher writes an activity (web/author). The pupil's module holds none of it
// beyond the reader. Each call answers in JSON (app/web_json.h).

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "activities/ActivityReader.h"
#include "app/web_json.h"
#include "figure-lab/Check.h"
#include "figure/model/figure.h"
#include "figure/model/kinds.h"

namespace {

using webpage::Json;

// The text the page wrote last, and the set read from it.
std::string reçu;
activities::Ensemble lu;
std::string réponse;

const char* dit(const Json& j) {
    réponse = j.text();
    return réponse.c_str();
}

void erreurValue(Json& j, const activities::Erreur& e) {
    j.open('{').key("activité").value(e.activité).key("ligne").value(e.ligne);
    j.key("message").value(e.message).key("texte").value(e.texte()).close('}');
}

// Short numbers, as an author reads them beside the figure.
std::string nombre(double v) {
    if (!std::isfinite(v)) return "?";
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6g", std::abs(v) < 5e-13 ? 0.0 : v);
    return digits;
}

std::string point(const figure::Vec& p) {
    return "(" + nombre(p.x) + " ; " + nombre(p.y) + ")";
}

// What an object is and what it is worth, in French.
std::pair<std::string, std::string> genreEtValeur(const figure::Value& value) {
    return std::visit(
        [](const auto& v) -> std::pair<std::string, std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, figure::NumberValue>)
                return {"nombre", nombre(v.v)};
            else if constexpr (std::is_same_v<V, figure::PointValue>)
                return {"point", point(v.p)};
            else if constexpr (std::is_same_v<V, figure::VectorValue>)
                return {"vecteur", point(v.v)};
            else if constexpr (std::is_same_v<V, figure::LineValue>)
                return {"droite", "passe par " + point(v.a) + " et " + point(v.b)};
            else if constexpr (std::is_same_v<V, figure::RayValue>)
                return {"demi-droite", "de " + point(v.origin) + " vers " + point(v.through)};
            else if constexpr (std::is_same_v<V, figure::SegmentValue>)
                return {"segment", "de " + point(v.a) + " à " + point(v.b)};
            else if constexpr (std::is_same_v<V, figure::CircleValue>)
                return {"cercle", "centre " + point(v.centre) + ", rayon " + nombre(v.radius)};
            else if constexpr (std::is_same_v<V, figure::ArcValue>)
                return {"arc", "centre " + point(v.centre) + ", rayon " + nombre(v.radius)};
            else if constexpr (std::is_same_v<V, figure::PolygonValue>)
                return {"polygone", std::to_string(v.vertices.size()) + " sommets"};
            else if constexpr (std::is_same_v<V, figure::FrameValue>)
                return {"cadre", "de " + point(v.min) + " à " + point(v.max)};
            else
                return {"non défini", "non défini"};
        },
        value);
}

void objets(Json& j, const activities::Activité& a) {
    j.key("objets").open('[');
    if (!a.erreur) {
        auto lue = figure::Figure::read(a.figure);
        if (auto* f = std::get_if<figure::Figure>(&lue)) {
            f->forEachObject([&j](const figure::ObjectView& o) {
                const auto [genre, valeur] = genreEtValeur(o.value);
                j.open('{').key("nom").value(o.name).key("genre").value(genre);
                j.key("valeur").value(valeur).key("libre").value(o.isFree).close('}');
            });
        }
    }
    j.close(']');
}

}  // namespace

extern "C" {

// Where the page writes a text of `taille` bytes; null when that is more than a file may hold.
EMSCRIPTEN_KEEPALIVE char* ta_texte(int taille) {
    if (taille < 0 || static_cast<std::size_t>(taille) > activities::kTailleMaxFichier)
        return nullptr;
    reçu.assign(static_cast<std::size_t>(taille), '\0');
    return reçu.data();
}

// The text written, read as the window reads a teacher's file: {titre, erreurs: [{activité,
// ligne, message, texte}], activités: [{titre, consigne, erreur, objets: [{nom, genre, valeur,
// libre}]}]}.
EMSCRIPTEN_KEEPALIVE const char* ta_lis() {
    lu = activities::litTexte(reçu);
    Json j;
    j.open('{').key("titre").value(lu.titre).key("erreurs").open('[');
    for (const activities::Erreur& e : lu.erreurs()) erreurValue(j, e);
    j.close(']').key("activités").open('[');
    for (const activities::Activité& a : lu.activités) {
        j.open('{').key("titre").value(a.titre).key("erreur");
        if (a.erreur)
            erreurValue(j, *a.erreur);
        else
            j.null();
        objets(j, a);
        j.close('}');
    }
    j.close(']').close('}');
    return dit(j);
}

// The author's check of activity n of the text read last: {réussi, texte, erreurs,
// vérifications: [{nom, ligne, réussie, détail}], portées: [{point, x, y, souris, doigt,
// fauxSuccès}]}, distances in pixels of a 1920 x 1080 screen.
EMSCRIPTEN_KEEPALIVE const char* ta_verifie(int n) {
    Json j;
    if (n < 1 || static_cast<std::size_t>(n) > lu.activités.size()) {
        j.null();
        return dit(j);
    }
    const figurelab::RapportActivité r =
        figurelab::vérifieActivité(lu.activités[static_cast<std::size_t>(n - 1)], n);
    j.open('{').key("réussi").value(r.réussi()).key("texte").value(figurelab::texteDuRapport(r));
    j.key("erreurs").open('[');
    for (const std::string& e : r.erreurs) j.value(e);
    j.close(']').key("vérifications").open('[');
    for (const figurelab::VérificationNommée& v : r.vérifications) {
        j.open('{').key("nom").value(v.nom).key("ligne").value(v.ligne);
        j.key("réussie").value(v.réussie).key("détail").value(v.détail).close('}');
    }
    j.close(']').key("portées").open('[');
    for (const figurelab::Portée& p : r.portées) {
        j.open('{').key("point").value(p.point).key("x").value(p.place.x).key("y").value(p.place.y);
        j.key("souris").value(p.souris).key("doigt").value(p.doigt);
        j.key("fauxSuccès").value(p.fauxSuccès).close('}');
    }
    j.close(']').key("largeurDeLaVue").value(figurelab::kVueLargeur).close('}');
    return dit(j);
}

// The construction sentences the engine reads, as the registry writes them ("milieu du segment
// {S}"), for the editor's completion.
EMSCRIPTEN_KEEPALIVE const char* ta_constructions() {
    Json j;
    j.open('[');
    for (const figure::model::Kind& k : figure::model::kinds()) j.value(k.pattern);
    j.close(']');
    return dit(j);
}

}  // extern "C"
