// The Italian column of the text table: the game's own language, shown exactly as written here.

#include "levels/textcolumns.h"

namespace levels {
namespace {


// Only the shown half is named here; the spoken half, with "maus" and an extra comma after
// "Tappo", is written out in the InstructionsSecond row, so a change of wording has to be made in
// both. The compiler joins neighbouring literals with nothing between them, so a piece that breaks
// off between two words has to keep its trailing space: "il mouse " and "la manina" would
// otherwise run together. That holds for every text split over lines in this column. Unlike the
// first and third instructions, this one says nothing of Brumilla's patience.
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
// Spoken by three rows whose shown texts differ: MustTurn, MustTurnSeven with its extra "7!", and
// MustTurnTrailing with a space at the end. The 7 is therefore seen but never heard. All three
// also give the same last string, "ruotare", just as the two first instructions share spokenFirst
// and "istruzioni-1". If one of the three is ever to sound different, it needs a spoken text and a
// last string of its own, or the change reaches the other two as well.
constexpr const char *spokenMustTurn = "Qui devi ruotare!";

// A macro and not a function or a constant, because n is pasted between two literals and the
// compiler then joins the three into one. So n has to be a string literal: PRAISE("10") gives "...
// con solo 10 rotazioni.", while PRAISE(10) or the name of a const char pointer would not compile.
// The spaces around the number belong to the text here, so the argument carries none.
// PraiseAnyMaze passes "%1", which leaves a placeholder where the three fixed praises have their
// number.
#define PRAISE(n)                                                                                   \
    "BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare "        \
    "direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a " \
    "fare tutto il percorso con solo " n " rotazioni."
// The number comes as a word, so each fixed praise gives it twice, and the two have to agree: "10"
// with "dieci", "11" with "undici", "16" with "sedici". Nothing in the macros ties them together.
// PraiseAnyMaze can't use this macro, since its number isn't known here: its spoken text is this
// one cut off after "con solo", and PraiseAnyMazeEnd holds the closing "rotazioni.", so that a
// number can be said in between. A change of wording here has to be repeated in those two rows.
#define SPOKEN_PRAISE(n)                                                                            \
    "Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare "       \
    "direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci " \
    "a fare tutto il percorso con solo " n " rotazioni."

// Each row holds the id, the shown text, the spoken text and a short name that goes with the
// spoken one. The last two come together: a row has both or, if it's never spoken, nullptr for
// both. What a placeholder stands for depends on the row: %1 is the first maze's number in
// CommandLineNoSuchLevel but a count of steps in MarkerStepsToExit, and %4 is the languages in
// CommandLineHelp but the number of turns a file claims in FilePraiseWrong. Renumbering one would
// therefore put the wrong value into the sentence.
constexpr Text rows[] = {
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
    Text{TextId::ApplicationTitle, "Labirinti di GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - di ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla e i suoi amici", nullptr, nullptr},
    // What screen readers say of the controls.
    Text{TextId::OpensLevel, "Apre il %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Ricomincia questo labirinto da capo", nullptr, nullptr},
    Text{TextId::QuitDescription, "Chiude il gioco", nullptr, nullptr},
    Text{TextId::ForwardDescription, "La tartaruga fa un passo avanti", nullptr, nullptr},
    Text{TextId::PanelDescription, "Il verso in cui RUOTA gira la tartaruga", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Verso orario", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "RUOTA gira la tartaruga in senso orario", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Verso antiorario", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "RUOTA gira la tartaruga in senso antiorario", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Freccia oraria", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "\u00c8 scelto il verso orario", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Freccia antioraria", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "\u00c8 scelto il verso antiorario", nullptr, nullptr},
    Text{TextId::TurnDescription, "La tartaruga gira di un quarto di giro nel verso scelto", nullptr, nullptr},
    Text{TextId::TitleDescription, "Che cosa fare adesso", nullptr, nullptr},
    Text{TextId::SiteDescription, "Apre il sito nel browser", nullptr, nullptr},
    Text{TextId::CounterDescription, "Quante volte hai premuto RUOTA", nullptr, nullptr},
    Text{TextId::SadFaceName, "Faccina triste", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "La pazienza di Brumilla \u00e8 finita", nullptr, nullptr},
    Text{TextId::MeterName, "Pazienza di Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription, "La barra verde si accorcia ogni volta che la manina tocca un muro", nullptr, nullptr},
    Text{TextId::MeterFrameName, "Cornice della pazienza", nullptr, nullptr},
    Text{TextId::BoardName, "Lavagna del labirinto", nullptr, nullptr},
    Text{TextId::BoardDescription, "Porta la manina dall'animale fino all'uscita senza toccare i muri", nullptr, nullptr},
    Text{TextId::HandName, "Manina con la matita", nullptr, nullptr},
    Text{TextId::HandDescription, "Tienila premuta con il mouse e portala fino all'uscita", nullptr, nullptr},
    Text{TextId::SmileName, "Faccina sorridente", nullptr, nullptr},
    Text{TextId::SmileDescription, "La manina ha trovato l'uscita", nullptr, nullptr},
    Text{TextId::AnimalDog, "Il cagnolino", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "Il coniglio", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "La tartaruga", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Salta sull'uscita quando la tartaruga la raggiunge", nullptr, nullptr},
    Text{TextId::ExitName, "Uscita del labirinto", nullptr, nullptr},
    Text{TextId::ExitDescription, "Porta qui la manina", nullptr, nullptr},
    Text{TextId::MarkerUp, "Tartaruga rivolta verso l'alto", nullptr, nullptr},
    Text{TextId::MarkerDown, "Tartaruga rivolta verso il basso", nullptr, nullptr},
    Text{TextId::MarkerRight, "Tartaruga rivolta verso destra", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Tartaruga rivolta verso sinistra", nullptr, nullptr},
    Text{TextId::MarkerDescription, "AVANZA la porta di un passo in questa direzione", nullptr, nullptr},
    Text{TextId::WallName, "Muro %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Non toccarlo con la manina", nullptr, nullptr},
    Text{TextId::FullScreenName, "Schermo intero", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Voce e suoni (tasto M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Suono acceso", nullptr, nullptr},
    Text{TextId::SoundOffName, "Suono spento", nullptr, nullptr},
    Text{TextId::SoundDescription, "Accende e spegne la voce e i suoni; anche il tasto M", nullptr, nullptr},
    // The command line's help and errors. %1 and %2: the first and the last maze's number.
    Text{TextId::CommandLineHelp,
         "Uso: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODICE]\n"
         "     labirinti --stampa N|FILE PAGINA.pdf\n"
         "     labirinti --esporta N FILE.txt\n"
         "     labirinti --help | --version\n"
         "Labirinti per bambini: traccia la strada per uscire, poi guida la tartaruga.\n"
         "\n"
         "Opzioni:\n"
         "  -h, --help       Mostra questo aiuto ed esce.\n"
         "  -v, --version    Mostra la versione ed esce.\n"
         "  --fullscreen     Parte a schermo intero.\n"
         "  --programma      Parte nel modo programma: prima le carte, poi la tartaruga le segue.\n"
         "  --livello N      Apre per primo il labirinto N (da %1 a %2).\n"
         "  --lingua CODICE  Parte in questa lingua: %4.\n"
         "  --labirinto N|FILE\n"
         "                   Apre per primo il labirinto N (da 1 a 999999), o il file di un insegnante.\n"
         "  --stampa N|FILE PAGINA.pdf\n"
         "                   Scrive il labirinto su una pagina A4 da stampare, ed esce.\n"
         "  --esporta N FILE.txt\n"
         "                   Scrive il labirinto nuovo N come file da insegnante, ed esce.\n"
         "\n"
         "Tasti:\n"
         "  frecce           Portano la manina, 4 pixel a ogni pressione; tenute, ripetono.\n"
         "  Spazio, Invio    Lasciano la manina dove si trova.\n"
         "  su               Nella seconda parte: AVANZA.\n"
         "  sinistra, destra Nella seconda parte: ruota in senso antiorario, orario (RUOTA).\n"
         "  F11              Schermo intero s\u00ec e no.\n"
         "  Esc              Lascia lo schermo intero.\n"
         "  M                Voce e suoni spenti e accesi.\n"
         "\n"
         "Ambiente:\n"
         "  LABIRINTI_SOUND=0  Parte con il suono spento.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: opzione sconosciuta '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: argomento inatteso '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel, "labirinti: --livello vuole il numero di un labirinto: da %1 a %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: il labirinto '%3' non c'\u00e8: scegli da %1 a %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 non vuole un valore.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: non c'\u00e8 uno schermo su cui mostrare il gioco (DISPLAY \u00e8 impostato?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la "
         "freccia in su \u00e8 AVANZA, le frecce a sinistra e a destra fanno ruotare.",
         "Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. "
         "Poi, la freccia in su \u00e8 Avanza, e le frecce a sinistra e a destra fanno ruotare.",
         "tasti"},
    Text{TextId::LanguageSwitchName, "Lingua", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Sceglie la lingua delle scritte e della voce", nullptr, nullptr},
    Text{TextId::LanguageName, "Italiano", "Italiano", "lingua"},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: la lingua '%3' non c'\u00e8: scegli tra %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Labirinto %1 di GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Labirinto %1", nullptr, nullptr},
    Text{TextId::PraiseAnyMaze, PRAISE("%1"),
         "Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare "
         "direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci "
         "a fare tutto il percorso con solo",
         "bravissimo-altri"},
    Text{TextId::PraiseAnyMazeEnd, "rotazioni.", "rotazioni.", "rotazioni"},
    Text{TextId::NextMaze, "Un labirinto nuovo", "Un labirinto nuovo", "labirinto-nuovo"},
    Text{TextId::NextMazeDescription, "Apre il prossimo labirinto", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1:%2:%3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular, "non \u00e8 un file di testo, ma una cartella, una fifo o un dispositivo.", nullptr, nullptr},
    Text{TextId::FileTooBig, "il file \u00e8 troppo grande: al massimo 64 KB.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "non riesco a leggere il file.", nullptr, nullptr},
    Text{TextId::FileBadCharacter, "carattere non valido in una casella: usa uno spazio, oppure T per la partenza.", nullptr, nullptr},
    Text{TextId::FileTooLong, "dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.", nullptr, nullptr},
    Text{TextId::FileNoDrawing, "il disegno \u00e8 incompleto: servono 47 righe, dalla cornice in alto a quella in basso.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid, "un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree, "qui non pu\u00f2 stare un muro: \u00e8 il posto dell'animale, della manina o dell'uscita.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls, "troppi muri: al massimo 19 tratti diritti dentro la cornice.", nullptr, nullptr},
    Text{TextId::FileNoStart, "manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced, "la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.", nullptr, nullptr},
    Text{TextId::FileNoExit, "manca l'uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "la tartaruga non pu\u00f2 arrivare dalla partenza all'uscita.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "la riga dice %4 rotazioni, ma il percorso pi\u00f9 corto ne ha %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine, "dopo \u00abrotazioni:\u00bb ci vuole un numero, per esempio \u00abrotazioni: 12\u00bb.", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Labirinto %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "Si esce con %2 rotazioni.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze, "labirinti: il labirinto '%3' non c'\u00e8: scegli un numero da 1 a 999999 o un file.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: non riesco a scrivere '%3': %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput, "labirinti: --stampa e --esporta vogliono anche il nome del file da scrivere.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated, "labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "manca il nome del file", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "la sua cartella non c'\u00e8", nullptr, nullptr},
    Text{TextId::WriteLink, "al suo posto c'\u00e8 un collegamento simbolico", nullptr, nullptr},
    Text{TextId::WriteFifo, "al suo posto c'\u00e8 una fifo", nullptr, nullptr},
    Text{TextId::WriteFolder, "al suo posto c'\u00e8 una cartella", nullptr, nullptr},
    Text{TextId::WriteDevice, "al suo posto c'\u00e8 un dispositivo", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "non si pu\u00f2 scrivere l\u00ec", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "il disco \u00e8 pieno", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Esci dallo schermo intero", nullptr, nullptr},
    Text{TextId::HandDoneDescription, "Ha gi\u00e0 trovato l'uscita: ora guida la tartaruga con AVANZA e RUOTA", nullptr, nullptr},
    Text{TextId::HandPickUp, "Aggancia la manina", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit, "A %1 passi dall'uscita in linea d'aria: AVANZA la porta di un passo in questa direzione", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit, "A un passo dall'uscita in linea d'aria: AVANZA la porta di un passo in questa direzione", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Porta la manina fino all'uscita, senza toccare i muri!", "Porta la manina fino all'uscita, senza toccare i muri!", "guida-traccia"},
    Text{TextId::GuideStartDog, "Adesso guida il cagnolino: premi Avanza!", "Adesso guida il cagnolino: premi Avanza!", "guida-avanza-cagnolino"},
    Text{TextId::GuideStartRabbit, "Adesso guida il coniglio: premi Avanza!", "Adesso guida il coniglio: premi Avanza!", "guida-avanza-coniglio"},
    Text{TextId::GuideStartTurtle, "Adesso guida la tartaruga: premi Avanza!", "Adesso guida la tartaruga: premi Avanza!", "guida-avanza-tartaruga"},
    Text{TextId::GuideTurn, "Per girare, scegli il verso qui sopra, poi premi Ruota!", "Per girare, scegli il verso qui sopra, poi premi Ruota!", "guida-ruota"},
    Text{TextId::GuideRemindForward, "Premi Avanza!", "Premi Avanza!", "ricorda-avanza"},
    Text{TextId::GuideRemindTurn, "Scegli il verso e premi Ruota!", "Scegli il verso e premi Ruota!", "ricorda-ruota"},
    Text{TextId::GuidePressOk, "Premi OK!", "Premi ok!", "ricorda-ok"},
    Text{TextId::SaysForward, "Avanza: un passo avanti.", "Avanza: un passo avanti.", "dice-avanza"},
    Text{TextId::SaysTurn, "Ruota: gira nel verso scelto.", "Ruota: gira nel verso scelto.", "dice-ruota"},
    Text{TextId::SaysClockwise, "Orario: gira come le lancette dell'orologio.", "Orario: gira come le lancette dell'orologio.", "dice-orario"},
    Text{TextId::SaysCounterClockwise, "Antiorario: gira al contrario delle lancette.", "Antiorario: gira al contrario delle lancette.", "dice-antiorario"},
    Text{TextId::SaysReset, "Aggiorna: ricomincia da capo.", "Aggiorna: ricomincia da capo.", "dice-aggiorna"},
    Text{TextId::SaysQuit, "Esci: chiude il gioco.", "Esci: chiude il gioco.", "dice-esci"},
    Text{TextId::SaysLevel, "Gioca a questo labirinto.", "Gioca a questo labirinto.", "dice-labirinto"},
    Text{TextId::SaysFullScreen, "Schermo intero: fa il gioco pi\u00f9 grande, o pi\u00f9 piccolo.", "Schermo intero: fa il gioco pi\u00f9 grande, o pi\u00f9 piccolo.", "dice-schermo"},
    Text{TextId::SaysSound, "Suono: accende e spegne la voce.", "Suono: accende e spegne la voce.", "dice-suono"},
    Text{TextId::SaysSite, "Il sito del gioco, per i grandi.", "Il sito del gioco, per i grandi.", "dice-sito"},
    Text{TextId::SaysWatch, "Guarda: la tartaruga ti mostra la strada con meno rotazioni.", "Guarda: la tartaruga ti mostra la strada con meno rotazioni.", "dice-guarda"},
    Text{TextId::NameForward, "Avanza", "Avanza", "nome-avanza"},
    Text{TextId::NameTurn, "Ruota", "Ruota", "nome-ruota"},
    Text{TextId::NameClockwise, "Orario", "Orario", "nome-orario"},
    Text{TextId::NameCounterClockwise, "Antiorario", "Antiorario", "nome-antiorario"},
    Text{TextId::NameReset, "Aggiorna", "Aggiorna", "nome-aggiorna"},
    Text{TextId::NameQuit, "Esci", "Esci", "nome-esci"},
    Text{TextId::NameFullScreen, "Schermo intero", "Schermo intero", "nome-schermo"},
    Text{TextId::NameSound, "Suono", "Suono", "nome-suono"},
    Text{TextId::EndPraisedBefore, "Bravissimo!", "Bravissimo!", "fine-bravissimo"},
    Text{TextId::EndPraisedAfter, "rotazioni: proprio il minimo!", "rotazioni: proprio il minimo!", "fine-minimo"},
    Text{TextId::EndFewerUsed, "Hai usato", "Hai usato", "fine-hai-usato"},
    Text{TextId::EndFewerCan, "rotazioni. Si pu\u00f2 fare con", "rotazioni. Si pu\u00f2 fare con", "fine-si-puo"},
    Text{TextId::EndBumpedCan, "rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono", "rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono", "fine-senza-urti"},
    Text{TextId::EndFewerWatch, "Guarda!", "Guarda!", "fine-guarda"},
    Text{TextId::PatienceTired, "Brumilla \u00e8 stanca: prova piano piano.", "Brumilla \u00e8 stanca: prova piano piano.", "brumilla-stanca"},
    Text{TextId::ProgramOneStep, "un passo", "un passo", "un-passo"},
    Text{TextId::ProgramSteps, "passi", "passi", "passi"},
    Text{TextId::ProgramClockwise, "gira a destra", "gira a destra", "gira-destra"},
    Text{TextId::ProgramCounterClockwise, "gira a sinistra", "gira a sinistra", "gira-sinistra"},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "x%1", nullptr, nullptr},
    Text{TextId::WatchName, "Guarda", nullptr, nullptr},
    Text{TextId::ProgramName, "Il tuo programma", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Cliccalo per sentirlo", nullptr, nullptr},
    Text{TextId::TallyName, "Le tue rotazioni, e le meno possibili", nullptr, nullptr},
    Text{TextId::StarName, "Stella", nullptr, nullptr},
    // The plan mode.
    Text{TextId::PlanName, "Programma", nullptr, nullptr},
    Text{TextId::SaysPlan, "Programma: prima metti in fila le carte, poi la tartaruga le segue.", "Programma: prima metti in fila le carte, poi la tartaruga le segue.", "dice-programma"},
    Text{TextId::PlanInstructions, "Metti in fila le carte per portare la tartaruga all'uscita, poi premi Via!", "Metti in fila le carte per portare la tartaruga all'uscita, poi premi Via!", "programma-istruzioni"},
    Text{TextId::PlanGo, "Via!", nullptr, nullptr},
    Text{TextId::PlanStop, "Stop", nullptr, nullptr},
    Text{TextId::PlanStep, "Passo", nullptr, nullptr},
    Text{TextId::PlanDelete, "Togli", nullptr, nullptr},
    Text{TextId::PlanUndo, "Annulla", nullptr, nullptr},
    Text{TextId::PlanLeave, "Gioca", nullptr, nullptr},
    Text{TextId::PlanWallMet, "Questa carta porta la tartaruga contro un muro: cambiala!", "Questa carta porta la tartaruga contro un muro: cambiala!", "carta-muro"},
    Text{TextId::PlanGuideRemind, "Quando le carte sono pronte, premi Via!", "Quando le carte sono pronte, premi Via!", "ricorda-via"},
    Text{TextId::PlanForwardCard, "Avanti", nullptr, nullptr},
    Text{TextId::PlanLeftCard, "Gira a sinistra", nullptr, nullptr},
    Text{TextId::PlanRightCard, "Gira a destra", nullptr, nullptr},
    Text{TextId::PlanBestName, "Il programma migliore", nullptr, nullptr},
};

#undef PRAISE
#undef SPOKEN_PRAISE

// Checked while compiling, which works because rows is constexpr, and it has to stand after the
// array. A row that is left out, doubled or moved stops the build here instead of showing the
// wrong sentence in the game. So a new TextId needs its Italian row at the matching place in the
// list, not simply at the end. The message speaks of the ids alone: whether shown and spoken texts
// still say the same, and whether the placeholders are right, has to be checked by reading.
static_assert(inTextOrder(rows, true), "the Italian column lists every TextId once, in order");

}  // namespace

// The way to the rows from outside, since the array itself sits in the unnamed namespace and can't
// be named in other source files. A const object at namespace scope is private to its file unless
// an extern declaration has been seen first, so such a declaration has to come before this line
// for others to link to it. The array lives as long as the program, so a reference to its rows or
// a pointer to its strings never goes stale. "Italiano" also stands in the LanguageName row, shown
// and spoken; keep the two alike.
const TextColumn italian{{"it", "it", "Italiano"}, rows};

}  // namespace levels
