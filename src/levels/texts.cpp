#include "levels/texts.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace levels {
namespace {

constexpr const char *instructionsSecond =
    "Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse "
    "la manina e vai fino all'uscita!";
constexpr const char *instructionsThird =
    "Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse "
    "la manina e vai fino all'uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si "
    "esaurir\u00e0!";

// The spoken forms say "maus" for the word a child hears, and capitals as words, not letters;
// espeak-ng spells "Brrr" out letter by letter, but rolls the r of "Brruu".
constexpr const char *spokenFirst =
    "Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la "
    "manina, e vai fino all'uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si "
    "esaurir\u00e0!";
constexpr const char *spokenMustTurn = "Qui devi ruotare!";

#define PRAISE(n)                                                                                   \
    "BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare "        \
    "direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a " \
    "fare tutto il percorso con solo " n " rotazioni."
#define SPOKEN_PRAISE(n)                                                                            \
    "Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare "       \
    "direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci " \
    "a fare tutto il percorso con solo " n " rotazioni."

constexpr std::array table{
    Text{TextId::InstructionsFirst,
         "Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse "
         "la manina e vai fino all'uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si "
         "esaurir\u00e0!",
         spokenFirst, "istruzioni-1"},
    Text{TextId::InstructionsFirstAgain,
         "Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse "
         "la manina e vai fino all'uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si "
         "esaurir\u00e0!",
         spokenFirst, "istruzioni-1"},
    Text{TextId::InstructionsSecond, instructionsSecond,
         "Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la "
         "manina, e vai fino all'uscita!",
         "istruzioni-2"},
    Text{TextId::InstructionsThird, instructionsThird,
         "Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus "
         "la manina, e vai fino all'uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si "
         "esaurir\u00e0!",
         "istruzioni-3"},
    Text{TextId::PraiseFirst, PRAISE("10"), SPOKEN_PRAISE("dieci"), "bravissimo-1"},
    Text{TextId::PraiseSecond, PRAISE("11"), SPOKEN_PRAISE("undici"), "bravissimo-2"},
    Text{TextId::PraiseThird, PRAISE("16"), SPOKEN_PRAISE("sedici"), "bravissimo-3"},
    Text{TextId::WallBurnt, "BRRRR! hai bruciato!", "Brruu! Hai bruciato!", "bruciato"},
    Text{TextId::OffBoard, "Non uscire dalla lavagna!", "Non uscire dalla lavagna!", "fuori-lavagna"},
    Text{TextId::MustTurn, "qui devi ruotare!", spokenMustTurn, "ruotare"},
    Text{TextId::MustTurnSeven, "qui devi ruotare!7!", spokenMustTurn, "ruotare"},
    Text{TextId::MustTurnTrailing, "qui devi ruotare! ", spokenMustTurn, "ruotare"},
    Text{TextId::ResultPraised, "GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME",
         "Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.", "grazie-bravissimo"},
    Text{TextId::ResultTryFewer,
         "GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!",
         "Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!",
         "grazie-riprova"},
    Text{TextId::LevelFirst, "Primo labirinto", "Primo labirinto", "primo-labirinto"},
    Text{TextId::LevelSecond, "Secondo labirinto", "Secondo labirinto", "secondo-labirinto"},
    Text{TextId::LevelThird, "Terzo labirinto", "Terzo labirinto", "terzo-labirinto"},
    Text{TextId::CaptionFirst, "Primo labirinto di GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Secondo labirinto di GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Terzo labirinto di GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "AGGIORNA", nullptr, nullptr},
    Text{TextId::Quit, "ESCI", nullptr, nullptr},
    Text{TextId::Forward, "AVANZA", nullptr, nullptr},
    Text{TextId::Turn, "RUOTA", nullptr, nullptr},
    Text{TextId::PatienceMeter, "PAZIENZA DI BRUMILLA", nullptr, nullptr},
    // Followed by the counter's number when spoken.
    Text{TextId::CounterCaption, "Sei alla rotazione numero", "Sei alla rotazione numero", "rotazione-numero"},
    Text{TextId::RotationPanel, "Scegli il verso di rotazione", nullptr, nullptr},
    Text{TextId::PanelHint, "Poi premi il pulsante", nullptr, nullptr},
    Text{TextId::Clockwise, " - (orario)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (antiorario)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Tutte le informazioni sul sito", nullptr, nullptr},
};

#undef PRAISE
#undef SPOKEN_PRAISE

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].id) != i)
            return false;
    return true;
}
static_assert(inOrder(), "the text table lists every TextId once, in order");
static_assert(table.size() == static_cast<std::size_t>(TextId::SiteCaption) + 1);

const Text &entry(TextId id)
{
    const auto i = static_cast<std::size_t>(id);
    if (i >= table.size()) {
        std::fprintf(stderr, "levels: no text %zu\n", i);
        std::abort();
    }
    return table[i];
}

}  // namespace

const char *shown(TextId id) { return entry(id).shown; }
const char *spoken(TextId id) { return entry(id).spoken; }
const char *clip(TextId id) { return entry(id).clip; }

std::optional<TextId> findShown(std::string_view utf8)
{
    for (const Text &t : table)
        if (utf8 == t.shown)
            return t.id;
    return std::nullopt;
}

std::span<const Text> allTexts() { return table; }

}  // namespace levels
