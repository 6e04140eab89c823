// The German column of the text table.
// The voice says the names as an Italian would ("Artschi", "Dschidscha").

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Each row holds a TextId, the written wording, then the spoken wording or nullptr where there is
// none. The two can differ: "10 Drehungen" is spoken "zehn Drehungen", "OK" becomes "okay".
// Placeholders such as %1 stand only in written wordings, and their numbers must survive a
// rewording. PraiseAnyMaze shows the count through %1, but its spoken wording stops at "mit nur"
// and PraiseAnyMazeEnd supplies "Drehungen!", so the number fits between them; reword both
// together. Adjacent literals join with nothing between them, so a sentence split over lines needs
// its space inside the quotes.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst,
         "Zeig dem Hündchen Arci den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit "
         "der Maus und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die "
         "Geduld!",
         "Zeig dem Hündchen Artschi den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand "
         "mit der Maus, und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die "
         "Geduld!", nullptr},
    Text{TextId::InstructionsFirstAgain,
         "Zeig dem Hündchen Arci den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit "
         "der Maus und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die "
         "Geduld!",
         "Zeig dem Hündchen Artschi den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand "
         "mit der Maus, und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die "
         "Geduld!", nullptr},
    Text{TextId::InstructionsSecond,
         "Zeig dem Hasen Tappo den Weg, er findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit "
         "der Maus und geh bis zum Ausgang!",
         "Zeig dem Hasen Tappo den Weg, er findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit "
         "der Maus, und geh bis zum Ausgang!", nullptr},
    Text{TextId::InstructionsThird,
         "Zeig der Schildkröte Gigia den Weg, sie findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand "
         "mit der Maus und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die "
         "Geduld!",
         "Zeig der Schildkröte Dschidscha den Weg, sie findet nicht aus dem Labyrinth heraus! Nimm die kleine "
         "Hand mit der Maus, und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla "
         "die Geduld!", nullptr},
    Text{TextId::PraiseFirst,
         "SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu "
         "ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit "
         "nur 10 Drehungen!",
         "Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu "
         "ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit "
         "nur zehn Drehungen!", nullptr},
    Text{TextId::PraiseSecond,
         "SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu "
         "ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit "
         "nur 11 Drehungen!",
         "Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu "
         "ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit "
         "nur elf Drehungen!", nullptr},
    Text{TextId::PraiseThird,
         "SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu "
         "ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit "
         "nur 16 Drehungen!",
         "Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu "
         "ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit "
         "nur sechzehn Drehungen!", nullptr},
    Text{TextId::WallBurnt, "BRRRR! Das war heiß!", "Autsch! Das war heiß!", nullptr},
    Text{TextId::OffBoard, "Bleib auf der Tafel!", "Bleib auf der Tafel!", nullptr},
    Text{TextId::MustTurn, "hier musst du drehen!", "Hier musst du drehen!", nullptr},
    Text{TextId::MustTurnSeven, "hier musst du drehen!", "Hier musst du drehen!", nullptr},
    Text{TextId::MustTurnTrailing, "hier musst du drehen!", "Hier musst du drehen!", nullptr},
    Text{TextId::ResultPraised,
         "DANKE!! DAS HAST DU SUPER GEMACHT!! DRÜCK NOCHMAL, UM WIEDER MIT MIR ZU SPIELEN",
         "Danke! Das hast du super gemacht! Drück Nochmal, um wieder mit mir zu spielen.", nullptr},
    Text{TextId::ResultTryFewer,
         "DANKE!! DRÜCK NOCHMAL, UM WIEDER MIT MIR ZU SPIELEN, VIELLEICHT MIT WENIGER DREHUNGEN!",
         "Danke! Drück Nochmal, um wieder mit mir zu spielen. Vielleicht mit weniger Drehungen!", nullptr},
    Text{TextId::LevelFirst, "Erstes Labyrinth", "Erstes Labyrinth", nullptr},
    Text{TextId::LevelSecond, "Zweites Labyrinth", "Zweites Labyrinth", nullptr},
    Text{TextId::LevelThird, "Drittes Labyrinth", "Drittes Labyrinth", nullptr},
    Text{TextId::CaptionFirst, "Erstes Labyrinth von GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Zweites Labyrinth von GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Drittes Labyrinth von GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "NOCHMAL", nullptr, nullptr},
    Text{TextId::Quit, "ENDE", nullptr, nullptr},
    Text{TextId::Forward, "VOR", nullptr, nullptr},
    Text{TextId::Turn, "DREHEN", nullptr, nullptr},
    Text{TextId::PatienceMeter, "GEDULD VON BRUMILLA", nullptr, nullptr},
    Text{TextId::CounterCaption, "Das ist Drehung Nummer", "Das ist Drehung Nummer", nullptr},
    Text{TextId::RotationPanel, "Wähle die Drehrichtung", nullptr, nullptr},
    Text{TextId::PanelHint, "Dann drück den Knopf", nullptr, nullptr},
    Text{TextId::Clockwise, " - (rechts)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (links)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Alles Weitere auf der Website", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "Labyrinthe von GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - von ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla und ihren Freunden", nullptr, nullptr},
    Text{TextId::OpensLevel, "Öffnet das %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Beginnt dieses Labyrinth von vorn", nullptr, nullptr},
    Text{TextId::QuitDescription, "Beendet das Spiel", nullptr, nullptr},
    Text{TextId::ForwardDescription, "Die Schildkröte macht einen Schritt nach vorn", nullptr, nullptr},
    Text{TextId::PanelDescription, "Die Richtung, in die DREHEN die Schildkröte dreht", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Rechtsherum", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "DREHEN dreht die Schildkröte im Uhrzeigersinn", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Linksherum", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "DREHEN dreht die Schildkröte gegen den Uhrzeigersinn", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Pfeil rechtsherum", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Rechtsherum ist gewählt", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Pfeil linksherum", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Linksherum ist gewählt", nullptr, nullptr},
    Text{TextId::TurnDescription,
         "Die Schildkröte dreht sich eine Vierteldrehung in die gewählte Richtung",
         nullptr, nullptr},
    Text{TextId::TitleDescription, "Was jetzt zu tun ist", nullptr, nullptr},
    Text{TextId::SiteDescription, "Öffnet die Website im Browser", nullptr, nullptr},
    Text{TextId::CounterDescription, "Wie oft du DREHEN gedrückt hast", nullptr, nullptr},
    Text{TextId::SadFaceName, "Trauriges Gesicht", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "Brumilla hat keine Geduld mehr", nullptr, nullptr},
    Text{TextId::MeterName, "Geduld von Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription,
         "Der grüne Balken wird jedes Mal kürzer, wenn die kleine Hand eine Wand berührt",
         nullptr, nullptr},
    Text{TextId::MeterFrameName, "Rahmen der Geduld", nullptr, nullptr},
    Text{TextId::BoardName, "Tafel des Labyrinths", nullptr, nullptr},
    Text{TextId::BoardDescription,
         "Bring die kleine Hand vom Tier bis zum Ausgang, ohne die Wände zu berühren",
         nullptr, nullptr},
    Text{TextId::HandName, "Kleine Hand mit Stift", nullptr, nullptr},
    Text{TextId::HandDescription, "Halte sie mit der Maus gedrückt und bring sie bis zum Ausgang", nullptr, nullptr},
    Text{TextId::SmileName, "Lächelndes Gesicht", nullptr, nullptr},
    Text{TextId::SmileDescription, "Die kleine Hand hat den Ausgang gefunden", nullptr, nullptr},
    Text{TextId::AnimalDog, "Das Hündchen", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "Der Hase", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "Die Schildkröte", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Springt auf den Ausgang, wenn die Schildkröte ihn erreicht", nullptr, nullptr},
    Text{TextId::ExitName, "Ausgang des Labyrinths", nullptr, nullptr},
    Text{TextId::ExitDescription, "Bring die kleine Hand hierher", nullptr, nullptr},
    Text{TextId::MarkerUp, "Schildkröte schaut nach oben", nullptr, nullptr},
    Text{TextId::MarkerDown, "Schildkröte schaut nach unten", nullptr, nullptr},
    Text{TextId::MarkerRight, "Schildkröte schaut nach rechts", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Schildkröte schaut nach links", nullptr, nullptr},
    Text{TextId::MarkerDescription, "VOR bringt sie einen Schritt in diese Richtung", nullptr, nullptr},
    Text{TextId::WallName, "Wand %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Nicht mit der kleinen Hand berühren", nullptr, nullptr},
    Text{TextId::FullScreenName, "Vollbild", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Macht das Spiel so groß wie den Bildschirm, oder wieder klein", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Stimme und Töne (Taste M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Ton an", nullptr, nullptr},
    Text{TextId::SoundOffName, "Ton aus", nullptr, nullptr},
    Text{TextId::SoundDescription, "Schaltet Stimme und Töne an und aus; auch mit der Taste M", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Aufruf: labirinti [--fullscreen] [--livello N | --labirinto N|DATEI] [--lingua CODE]\n"
         "        labirinti --stampa N|DATEI SEITE.pdf\n"
         "        labirinti --esporta N DATEI.txt\n"
         "        labirinti --help | --version\nLabyrinthe für kleine Kinder: den "
         "Weg hinaus zeichnen, dann die Schildkröte lenken.\n\nOptionen:\n  -h, --help       Zeigt diese "
         "Hilfe und endet.\n  -v, --version    Zeigt die Version und endet.\n  --fullscreen     Startet im "
         "Vollbild.\n  --livello N      Öffnet zuerst das Labyrinth N (%1 bis %2).\n  --lingua CODE    "
         "Startet in dieser Sprache: %4.\n\nUmgebung:\n  LABIRINTI_SOUND=0  Startet mit ausgeschaltetem Ton.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: unbekannte Option '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: unerwartetes Argument '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel,
         "labirinti: --livello braucht die Nummer eines Labyrinths: %1 bis %2.",
         nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: es gibt kein Labyrinth '%3': wähle %1 bis %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 nimmt keinen Wert.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: kein Bildschirm, um das Spiel zu zeigen (ist DISPLAY gesetzt?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "Du kannst auch mit den Tasten spielen! Die Pfeile bewegen die kleine Hand, Enter lässt sie los. "
         "Dann ist der Pfeil nach oben VOR, und die Pfeile nach links und rechts drehen.",
         "Du kannst auch mit den Tasten spielen! Die Pfeile bewegen die kleine Hand, und die Eingabetaste "
         "lässt sie los. Dann ist der Pfeil nach oben vor, und die Pfeile nach links und rechts drehen.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Sprache", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Wählt die Sprache der Texte und der Stimme", nullptr, nullptr},
    Text{TextId::LanguageName, "Deutsch", "Deutsch", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: es gibt keine Sprache '%3': wähle aus %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Labyrinth %1 von GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Labyrinth %1", nullptr, nullptr},
    Text{TextId::PraiseAnyMaze,
         "SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu "
         "ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit "
         "nur %1 Drehungen!",
         "Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu "
         "ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg "
         "mit nur", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "Drehungen!", "Drehungen!", nullptr},
    Text{TextId::NextMaze, "Ein neues Labyrinth", "Ein neues Labyrinth", nullptr},
    Text{TextId::NextMazeDescription, "Öffnet das nächste Labyrinth", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1: Zeile %2, Spalte %3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular, "keine Textdatei, sondern ein Ordner, ein FIFO oder ein Gerät.", nullptr, nullptr},
    Text{TextId::FileTooBig, "die Datei ist zu groß: höchstens 64 KB.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "die Datei lässt sich nicht lesen.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "ungültiges Zeichen in einem Feld: nimm ein Leerzeichen, oder T für den Start.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "nach der Zeichnung mit 47 Zeilen dürfen nur leere Zeilen oder Kommentare mit # folgen.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "die Zeichnung ist unvollständig: sie braucht 47 Zeilen, vom Rahmen oben bis zum Rahmen unten.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid,
         "eine Wand außerhalb des Gitters: die Zeichnung hat höchstens 37 Spalten.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree,
         "hier darf keine Wand stehen: das ist der Platz des Tiers, der kleinen Hand oder des Ausgangs.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls,
         "zu viele Wände: höchstens 19 gerade Stücke innerhalb des Rahmens.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "der Start fehlt: schreib T in das Feld unten rechts, Zeile 44 und Spalte 34 der Zeichnung.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "der Start T gehört in das Feld unten rechts, Zeile 44 und Spalte 34 der Zeichnung.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "der Ausgang fehlt: schreib U statt des linken Rands in die Zeilen 38, 40 und 42 der Zeichnung.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "die Schildkröte kann nicht vom Start zum Ausgang kommen.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "die Zeile nennt %4 Drehungen, aber der kürzeste Weg hat %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine,
         "nach „rotazioni:“ muss eine Zahl stehen, zum Beispiel „rotazioni: 12“.", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Labyrinth %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "Hinaus geht es mit %2 Drehungen.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze,
         "labirinti: es gibt kein Labyrinth '%3': wähle eine Zahl von 1 bis 999999 oder eine Datei.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: '%3' lässt sich nicht schreiben: %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput,
         "labirinti: --stampa und --esporta brauchen auch den Namen der Datei, die sie schreiben sollen.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated,
         "labirinti: --esporta braucht die Nummer eines neuen Labyrinths, 4 bis 999999: nicht '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "der Datei fehlt ein Name", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "ihr Ordner fehlt", nullptr, nullptr},
    Text{TextId::WriteLink, "an ihrer Stelle steht ein symbolischer Link", nullptr, nullptr},
    Text{TextId::WriteFifo, "an ihrer Stelle steht eine FIFO", nullptr, nullptr},
    Text{TextId::WriteFolder, "an ihrer Stelle steht ein Ordner", nullptr, nullptr},
    Text{TextId::WriteDevice, "an ihrer Stelle steht ein Gerät", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "dort darf nicht geschrieben werden", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "die Festplatte ist voll", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Vollbild verlassen", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "Sie hat den Ausgang schon gefunden: jetzt lenk die Schildkröte mit VOR und DREHEN", nullptr, nullptr},
    Text{TextId::HandPickUp, "Nimm die kleine Hand", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "%1 Schritte Luftlinie bis zum Ausgang: VOR bringt sie einen Schritt in diese Richtung", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "Einen Schritt Luftlinie bis zum Ausgang: VOR bringt sie einen Schritt in diese Richtung", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Bring die kleine Hand bis zum Ausgang, ohne die Wände zu berühren!", "Bring die kleine Hand bis zum Ausgang, ohne die Wände zu berühren!", nullptr},
    Text{TextId::GuideStartDog, "Jetzt führ das Hündchen: drück Vor!", "Jetzt führ das Hündchen: drück Vor!", nullptr},
    Text{TextId::GuideStartRabbit, "Jetzt führ den Hasen: drück Vor!", "Jetzt führ den Hasen: drück Vor!", nullptr},
    Text{TextId::GuideStartTurtle, "Jetzt führ die Schildkröte: drück Vor!", "Jetzt führ die Schildkröte: drück Vor!", nullptr},
    Text{TextId::GuideTurn, "Zum Drehen wähl hier oben die Richtung, dann drück Drehen!", "Zum Drehen wähl hier oben die Richtung, dann drück Drehen!", nullptr},
    Text{TextId::GuideRemindForward, "Drück Vor!", "Drück Vor!", nullptr},
    Text{TextId::GuideRemindTurn, "Wähl die Richtung und drück Drehen!", "Wähl die Richtung und drück Drehen!", nullptr},
    Text{TextId::GuidePressOk, "Drück OK!", "Drück okay!", nullptr},
    Text{TextId::SaysForward, "Vor: ein Schritt nach vorn.", "Vor: ein Schritt nach vorn.", nullptr},
    Text{TextId::SaysTurn, "Drehen: dreht in die gewählte Richtung.", "Drehen: dreht in die gewählte Richtung.", nullptr},
    Text{TextId::SaysClockwise, "Rechtsherum: dreht sich wie die Zeiger der Uhr.", "Rechtsherum: dreht sich wie die Zeiger der Uhr.", nullptr},
    Text{TextId::SaysCounterClockwise, "Linksherum: dreht sich andersherum als die Zeiger der Uhr.", "Linksherum: dreht sich andersherum als die Zeiger der Uhr.", nullptr},
    Text{TextId::SaysReset, "Nochmal: fängt von vorn an.", "Nochmal: fängt von vorn an.", nullptr},
    Text{TextId::SaysQuit, "Ende: schließt das Spiel.", "Ende: schließt das Spiel.", nullptr},
    Text{TextId::SaysLevel, "Spiel dieses Labyrinth.", "Spiel dieses Labyrinth.", nullptr},
    Text{TextId::SaysFullScreen, "Vollbild: macht das Spiel größer, oder kleiner.", "Vollbild: macht das Spiel größer, oder kleiner.", nullptr},
    Text{TextId::SaysSound, "Ton: schaltet die Stimme an und aus.", "Ton: schaltet die Stimme an und aus.", nullptr},
    Text{TextId::SaysSite, "Die Website des Spiels, für die Großen.", "Die Website des Spiels, für die Großen.", nullptr},
    Text{TextId::SaysWatch, "Schau: die Schildkröte zeigt dir den Weg mit den wenigsten Drehungen.", "Schau: die Schildkröte zeigt dir den Weg mit den wenigsten Drehungen.", nullptr},
    Text{TextId::NameForward, "Vor", "Vor", nullptr},
    Text{TextId::NameTurn, "Drehen", "Drehen", nullptr},
    Text{TextId::NameClockwise, "Rechtsherum", "Rechtsherum", nullptr},
    Text{TextId::NameCounterClockwise, "Linksherum", "Linksherum", nullptr},
    Text{TextId::NameReset, "Nochmal", "Nochmal", nullptr},
    Text{TextId::NameQuit, "Ende", "Ende", nullptr},
    Text{TextId::NameFullScreen, "Vollbild", "Vollbild", nullptr},
    Text{TextId::NameSound, "Ton", "Ton", nullptr},
    Text{TextId::EndPraisedBefore, "Super!", "Super!", nullptr},
    Text{TextId::EndPraisedAfter, "Drehungen: genau die wenigsten!", "Drehungen: genau die wenigsten!", nullptr},
    Text{TextId::EndFewerUsed, "Du hast", "Du hast", nullptr},
    Text{TextId::EndFewerCan, "Drehungen gebraucht. Es geht auch mit", "Drehungen gebraucht. Es geht auch mit", nullptr},
    Text{TextId::EndBumpedCan, "Drehungen gebraucht, aber die Schildkröte ist an eine Mauer gestoßen. Ohne Anstoßen braucht es", "Drehungen gebraucht, aber die Schildkröte ist an eine Mauer gestoßen. Ohne Anstoßen braucht es", nullptr},
    Text{TextId::EndFewerWatch, "Schau!", "Schau!", nullptr},
    Text{TextId::PatienceTired, "Brumilla ist müde: mach ganz langsam.", "Brumilla ist müde: mach ganz langsam.", nullptr},
    Text{TextId::ProgramOneStep, "ein Schritt", "ein Schritt", nullptr},
    Text{TextId::ProgramSteps, "Schritte", "Schritte", nullptr},
    Text{TextId::ProgramClockwise, "dreh nach rechts", "dreh nach rechts", nullptr},
    Text{TextId::ProgramCounterClockwise, "dreh nach links", "dreh nach links", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Schau", nullptr, nullptr},
    Text{TextId::ProgramName, "Dein Programm", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Klick darauf, um es zu hören", nullptr, nullptr},
    Text{TextId::TallyName, "Deine Drehungen, und die wenigsten möglichen", nullptr, nullptr},
    Text{TextId::StarName, "Stern", nullptr, nullptr},
    // The plan mode.
    Text{TextId::PlanName, "Programm", nullptr, nullptr},
    Text{TextId::SaysPlan, "Programm: Lege zuerst die Karten in eine Reihe, dann folgt ihnen die Schildkröte.", "Programm: Lege zuerst die Karten in eine Reihe, dann folgt ihnen die Schildkröte.", nullptr},
    Text{TextId::PlanInstructions, "Lege die Karten in eine Reihe, die die Schildkröte zum Ausgang bringt, dann drücke Los!", "Lege die Karten in eine Reihe, die die Schildkröte zum Ausgang bringt, dann drücke Los!", nullptr},
    Text{TextId::PlanGo, "Los!", nullptr, nullptr},
    Text{TextId::PlanStop, "Stopp", nullptr, nullptr},
    Text{TextId::PlanStep, "Schritt", nullptr, nullptr},
    Text{TextId::PlanDelete, "Weg", nullptr, nullptr},
    Text{TextId::PlanUndo, "Zurück", nullptr, nullptr},
    Text{TextId::PlanLeave, "Spielen", nullptr, nullptr},
    Text{TextId::PlanWallMet, "Diese Karte bringt die Schildkröte gegen eine Mauer: Ändere sie!", "Diese Karte bringt die Schildkröte gegen eine Mauer: Ändere sie!", nullptr},
    Text{TextId::PlanGuideRemind, "Wenn die Karten fertig sind, drücke Los!", "Wenn die Karten fertig sind, drücke Los!", nullptr},
    Text{TextId::PlanForwardCard, "Vorwärts", nullptr, nullptr},
    Text{TextId::PlanLeftCard, "Nach links drehen", nullptr, nullptr},
    Text{TextId::PlanRightCard, "Nach rechts drehen", nullptr, nullptr},
    Text{TextId::PlanBestName, "Das beste Programm", nullptr, nullptr},
};

// Checked while compiling, which is why rows has to be constexpr: a table that fails inTextOrder
// stops the build instead of reaching a running game. A new text therefore can't simply be
// appended at the end; its row goes where its id belongs in the order, and a row copied as a
// starting point needs its own id. The check is handed the rows alone, not a German speaker's eye:
// a wording put under the wrong id, or a lost placeholder, still has to be caught by reading.
static_assert(inTextOrder(rows, false), "the German column lists its ids once, in order");

}  // namespace

// The way out of this file for the table: rows sits in an unnamed namespace, so other files can't
// name it and have to go through this object. A const at namespace scope stays private to its file
// unless it is declared extern, so other files can link to german only if such a declaration is
// seen before this line. The rows have static storage and last as long as the program. "Deutsch"
// is written here and again in the LanguageName row; changing one leaves the other as it was.
const TextColumn german{{"de", "de", "Deutsch"}, rows};

}  // namespace levels
