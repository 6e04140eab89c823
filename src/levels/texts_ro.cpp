// The Romanian column of the text table.
// ș and ț with the comma below, as Romanian writes them. The spoken forms write Gigia "Gigea"
// and "mouse-ul" "mausul": the voice says them as a child hears them.

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Holds the Romanian wording as a compile-time array: each row gives an id, the text to show, the
// text to speak and a last field that is null throughout. A null second string goes with a text
// that has no spoken form, such as the button labels and the command-line messages. Where both
// strings exist they have to be edited together, because the spoken one also respells Brumilla as
// "Brumila", drops the capitals of ROTEȘTE and writes 10 as "zece". Placeholders such as %1 have
// to survive a rewording, though their place in the sentence may move. The array goes through an
// order check and then into the column object below.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst,
         "Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și "
         "du-o până la ieșire! Dacă te lovești de prea multe ori, Brumilla își va pierde răbdarea!",
         "Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mausul, și "
         "du-o până la ieșire! Dacă te lovești de prea multe ori, Brumila își va pierde răbdarea!", nullptr},
    Text{TextId::InstructionsFirstAgain,
         "Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și "
         "du-o până la ieșire! Dacă te lovești de prea multe ori, Brumilla își va pierde răbdarea!",
         "Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mausul, și "
         "du-o până la ieșire! Dacă te lovești de prea multe ori, Brumila își va pierde răbdarea!", nullptr},
    Text{TextId::InstructionsSecond,
         "Arată-i drumul iepurașului Tappo, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și "
         "du-o până la ieșire!",
         "Arată-i drumul iepurașului Tappo, care nu știe să iasă din labirint! Prinde mânuța cu mausul, și "
         "du-o până la ieșire!", nullptr},
    Text{TextId::InstructionsThird,
         "Arată-i drumul broscuței țestoase Gigia, care nu știe să iasă din labirint! Prinde mânuța cu "
         "mouse-ul și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumilla își va pierde răbdarea!",
         "Arată-i drumul broscuței țestoase Gigea, care nu știe să iasă din labirint! Prinde mânuța cu "
         "mausul, și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumila își va pierde răbdarea!", nullptr},
    Text{TextId::PraiseFirst,
         "BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire "
         "și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar 10 rotiri!",
         "Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de "
         "rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar zece rotiri!", nullptr},
    Text{TextId::PraiseSecond,
         "BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire "
         "și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar 11 rotiri!",
         "Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de "
         "rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar unsprezece rotiri!", nullptr},
    Text{TextId::PraiseThird,
         "BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire "
         "și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar 16 rotiri!",
         "Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de "
         "rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar șaisprezece rotiri!", nullptr},
    Text{TextId::WallBurnt, "BRRRR! te-ai ars!", "Brruu! Te-ai ars!", nullptr},
    Text{TextId::OffBoard, "Nu ieși de pe tablă!", "Nu ieși de pe tablă!", nullptr},
    Text{TextId::MustTurn, "aici trebuie să te rotești!", "Aici trebuie să te rotești!", nullptr},
    Text{TextId::MustTurnSeven, "aici trebuie să te rotești!", "Aici trebuie să te rotești!", nullptr},
    Text{TextId::MustTurnTrailing, "aici trebuie să te rotești!", "Aici trebuie să te rotești!", nullptr},
    Text{TextId::ResultPraised,
         "MULȚUMESC!! AI REUȘIT DE MINUNE!! APASĂ DIN NOU CA SĂ MAI JOCI CU MINE",
         "Mulțumesc! Ai reușit de minune! Apasă Din nou ca să mai joci cu mine.", nullptr},
    Text{TextId::ResultTryFewer,
         "MULȚUMESC!! APASĂ DIN NOU CA SĂ MAI JOCI CU MINE, POATE CU MAI PUȚINE ROTIRI!",
         "Mulțumesc! Apasă Din nou ca să mai joci cu mine. Poate cu mai puține rotiri!", nullptr},
    Text{TextId::LevelFirst, "Primul labirint", "Primul labirint", nullptr},
    Text{TextId::LevelSecond, "Labirintul doi", "Al doilea labirint", nullptr},
    Text{TextId::LevelThird, "Labirintul trei", "Al treilea labirint", nullptr},
    Text{TextId::CaptionFirst, "Primul labirint GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Al doilea labirint GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Al treilea labirint GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "DIN NOU", nullptr, nullptr},
    Text{TextId::Quit, "IEȘIRE", nullptr, nullptr},
    Text{TextId::Forward, "ÎNAINTE", nullptr, nullptr},
    Text{TextId::Turn, "ROTEȘTE", nullptr, nullptr},
    Text{TextId::PatienceMeter, "RĂBDAREA LUI BRUMILLA", nullptr, nullptr},
    Text{TextId::CounterCaption, "Ești la rotirea numărul", "Ești la rotirea numărul", nullptr},
    Text{TextId::RotationPanel, "Alege sensul de rotire", nullptr, nullptr},
    Text{TextId::PanelHint, "Apoi apasă butonul", nullptr, nullptr},
    Text{TextId::Clockwise, " - (orar)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (antiorar)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Toate informațiile pe site", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "Labirinturile GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - de ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla și prietenii ei", nullptr, nullptr},
    Text{TextId::OpensLevel, "Deschide %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Începe acest labirint de la capăt", nullptr, nullptr},
    Text{TextId::QuitDescription, "Închide jocul", nullptr, nullptr},
    Text{TextId::ForwardDescription, "Broasca țestoasă face un pas înainte", nullptr, nullptr},
    Text{TextId::PanelDescription, "Sensul în care ROTEȘTE întoarce broasca țestoasă", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Sens orar", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "ROTEȘTE întoarce broasca țestoasă în sens orar", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Sens antiorar", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "ROTEȘTE întoarce broasca țestoasă în sens antiorar", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Săgeată în sens orar", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Este ales sensul orar", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Săgeată în sens antiorar", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Este ales sensul antiorar", nullptr, nullptr},
    Text{TextId::TurnDescription, "Broasca țestoasă se întoarce un sfert de tură în sensul ales", nullptr, nullptr},
    Text{TextId::TitleDescription, "Ce ai de făcut acum", nullptr, nullptr},
    Text{TextId::SiteDescription, "Deschide site-ul în browser", nullptr, nullptr},
    Text{TextId::CounterDescription, "De câte ori ai apăsat ROTEȘTE", nullptr, nullptr},
    Text{TextId::SadFaceName, "Față tristă", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "Brumilla a rămas fără răbdare", nullptr, nullptr},
    Text{TextId::MeterName, "Răbdarea lui Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription,
         "Bara verde se scurtează de fiecare dată când mânuța atinge un zid",
         nullptr, nullptr},
    Text{TextId::MeterFrameName, "Rama răbdării", nullptr, nullptr},
    Text{TextId::BoardName, "Tabla labirintului", nullptr, nullptr},
    Text{TextId::BoardDescription, "Du mânuța de la animal până la ieșire fără să atingi zidurile", nullptr, nullptr},
    Text{TextId::HandName, "Mânuță cu creion", nullptr, nullptr},
    Text{TextId::HandDescription, "Ține-o apăsată cu mouse-ul și du-o până la ieșire", nullptr, nullptr},
    Text{TextId::SmileName, "Față zâmbitoare", nullptr, nullptr},
    Text{TextId::SmileDescription, "Mânuța a găsit ieșirea", nullptr, nullptr},
    Text{TextId::AnimalDog, "Cățelușul", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "Iepurașul", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "Broasca țestoasă", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Sare pe ieșire când broasca țestoasă ajunge acolo", nullptr, nullptr},
    Text{TextId::ExitName, "Ieșirea labirintului", nullptr, nullptr},
    Text{TextId::ExitDescription, "Adu mânuța aici", nullptr, nullptr},
    Text{TextId::MarkerUp, "Broasca țestoasă privește în sus", nullptr, nullptr},
    Text{TextId::MarkerDown, "Broasca țestoasă privește în jos", nullptr, nullptr},
    Text{TextId::MarkerRight, "Broasca țestoasă privește la dreapta", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Broasca țestoasă privește la stânga", nullptr, nullptr},
    Text{TextId::MarkerDescription, "ÎNAINTE o mută un pas în această direcție", nullptr, nullptr},
    Text{TextId::WallName, "Zidul %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Nu-l atinge cu mânuța", nullptr, nullptr},
    Text{TextId::FullScreenName, "Ecran complet", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Mărește jocul pe tot ecranul, sau îl micșorează la loc", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Voce și sunete (tasta M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Sunet pornit", nullptr, nullptr},
    Text{TextId::SoundOffName, "Sunet oprit", nullptr, nullptr},
    Text{TextId::SoundDescription, "Pornește și oprește vocea și sunetele; și tasta M", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Folosire: labirinti [--fullscreen] [--livello N | --labirinto N|FIȘIER] [--lingua COD]\n"
         "          labirinti --stampa N|FIȘIER PAGINĂ.pdf\n"
         "          labirinti --esporta N FIȘIER.txt\n"
         "          labirinti --help | --version\nLabirinturi pentru copii mici: "
         "desenează drumul spre ieșire, apoi condu broasca țestoasă.\n\nOpțiuni:\n  -h, --help       Arată "
         "acest ajutor și se oprește.\n  -v, --version    Arată versiunea și se oprește.\n  --fullscreen     "
         "Pornește pe ecran complet.\n  --livello N      Deschide întâi labirintul N (de la %1 la %2).\n  "
         "--lingua COD     Pornește în această limbă: %4.\n\nMediu:\n  LABIRINTI_SOUND=0  Pornește cu sunetul "
         "oprit.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: opțiune necunoscută '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: argument neașteptat '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel,
         "labirinti: --livello cere numărul unui labirint: de la %1 la %2.",
         nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: nu există labirintul '%3': alege de la %1 la %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 nu primește o valoare.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: nu există niciun ecran pe care să se arate jocul (este setat DISPLAY?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "Poți să te joci și cu tastele! Săgețile mută mânuța, Enter o lasă. Apoi săgeata în sus este "
         "ÎNAINTE, iar săgețile la stânga și la dreapta rotesc.",
         "Poți să te joci și cu tastele! Săgețile mută mânuța, iar tasta Enter o lasă. Apoi, săgeata în sus "
         "este înainte, iar săgețile la stânga și la dreapta rotesc.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Limba", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Alege limba textelor și a vocii", nullptr, nullptr},
    Text{TextId::LanguageName, "Română", "Română", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: nu există limba '%3': alege dintre %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Labirintul %1 GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Labirintul %1", nullptr, nullptr},
    // From twenty on, a noun after a number takes "de" (douăzeci de rotiri): a number that may be
    // any stands where no noun follows it.
    Text{TextId::PraiseAnyMaze,
         "BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de "
         "rotire și apoi apasă butonul ROTEȘTE. Pentru tot drumul îți ajung doar atâtea rotiri: %1! Încearcă!",
         "Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de "
         "rotire, și apoi apasă butonul Rotește. Pentru tot drumul îți ajung doar atâtea rotiri:", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "Încearcă!", "Încearcă!", nullptr},
    Text{TextId::NextMaze, "Un labirint nou", "Un labirint nou", nullptr},
    Text{TextId::NextMazeDescription, "Deschide labirintul următor", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1: rândul %2, coloana %3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular, "nu este un fișier text, ci un dosar, un fifo sau un dispozitiv.", nullptr, nullptr},
    Text{TextId::FileTooBig, "fișierul este prea mare: cel mult 64 KB.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "fișierul nu poate fi citit.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "caracter nevalid într-o căsuță: folosește un spațiu, sau T pentru plecare.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "după desenul de 47 de rânduri pot urma doar rânduri goale sau comentarii cu #.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "desenul este incomplet: sunt necesare 47 de rânduri, de la chenarul de sus la cel de jos.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid, "un perete în afara grilei: desenul are cel mult 37 de coloane.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree,
         "aici nu poate sta un perete: este locul animalului, al mânuței sau al ieșirii.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls,
         "prea mulți pereți: cel mult 19 segmente drepte în interiorul chenarului.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "lipsește plecarea: scrie T în căsuța din dreapta jos, rândul 44 și coloana 34 din desen.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "plecarea T se pune în căsuța din dreapta jos, rândul 44 și coloana 34 din desen.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "lipsește ieșirea: scrie U în locul marginii din stânga pe rândurile 38, 40 și 42 din desen.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "broasca țestoasă nu poate ajunge de la plecare la ieșire.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong,
         "numărul de rotiri din rând este %4, dar cel mai scurt drum are %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine,
         "după „rotazioni:” trebuie un număr, de exemplu „rotazioni: 12”.", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Labirintul %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "Numărul de rotiri până la ieșire: %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze,
         "labirinti: nu există labirintul '%3': alege un număr de la 1 la 999999 sau un fișier.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: nu se poate scrie '%3': %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput,
         "labirinti: --stampa și --esporta cer și numele fișierului de scris.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated,
         "labirinti: --esporta cere numărul unui labirint nou, de la 4 la 999999: nu '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "fișierul nu are nume", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "dosarul lui nu există", nullptr, nullptr},
    Text{TextId::WriteLink, "în locul lui e o legătură simbolică", nullptr, nullptr},
    Text{TextId::WriteFifo, "în locul lui e un fifo", nullptr, nullptr},
    Text{TextId::WriteFolder, "în locul lui e un dosar", nullptr, nullptr},
    Text{TextId::WriteDevice, "în locul lui e un dispozitiv", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "acolo nu se poate scrie", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "discul e plin", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Ieși din ecranul complet", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "A găsit deja ieșirea: acum condu broasca țestoasă cu ÎNAINTE și ROTEȘTE", nullptr, nullptr},
    Text{TextId::HandPickUp, "Prinde mânuța", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "Pași până la ieșire în linie dreaptă: %1. ÎNAINTE o mută un pas în această direcție", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "La un pas de ieșire în linie dreaptă: ÎNAINTE o mută un pas în această direcție", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Du mânuța până la ieșire, fără să atingi pereții!", "Du mânuța până la ieșire, fără să atingi pereții!", nullptr},
    Text{TextId::GuideStartDog, "Acum condu cățelușul: apasă Înainte!", "Acum condu cățelușul: apasă Înainte!", nullptr},
    Text{TextId::GuideStartRabbit, "Acum condu iepurașul: apasă Înainte!", "Acum condu iepurașul: apasă Înainte!", nullptr},
    Text{TextId::GuideStartTurtle, "Acum condu broasca țestoasă: apasă Înainte!", "Acum condu broasca țestoasă: apasă Înainte!", nullptr},
    Text{TextId::GuideTurn, "Ca să te rotești, alege sensul aici sus, apoi apasă Rotește!", "Ca să te rotești, alege sensul aici sus, apoi apasă Rotește!", nullptr},
    Text{TextId::GuideRemindForward, "Apasă Înainte!", "Apasă Înainte!", nullptr},
    Text{TextId::GuideRemindTurn, "Alege sensul și apasă Rotește!", "Alege sensul și apasă Rotește!", nullptr},
    Text{TextId::SaysForward, "Înainte: un pas în față.", "Înainte: un pas în față.", nullptr},
    Text{TextId::SaysTurn, "Rotește: se rotește în sensul ales.", "Rotește: se rotește în sensul ales.", nullptr},
    Text{TextId::SaysClockwise, "Orar: se rotește ca acele ceasului.", "Orar: se rotește ca acele ceasului.", nullptr},
    Text{TextId::SaysCounterClockwise, "Antiorar: se rotește invers decât acele ceasului.", "Antiorar: se rotește invers decât acele ceasului.", nullptr},
    Text{TextId::SaysReset, "Din nou: o ia de la capăt.", "Din nou: o ia de la capăt.", nullptr},
    Text{TextId::SaysQuit, "Ieșire: închide jocul.", "Ieșire: închide jocul.", nullptr},
    Text{TextId::SaysLevel, "Joacă acest labirint.", "Joacă acest labirint.", nullptr},
    Text{TextId::SaysFullScreen, "Ecran complet: face jocul mai mare, sau mai mic.", "Ecran complet: face jocul mai mare, sau mai mic.", nullptr},
    Text{TextId::SaysSound, "Sunet: pornește și oprește vocea.", "Sunet: pornește și oprește vocea.", nullptr},
    Text{TextId::SaysSite, "Site-ul jocului, pentru cei mari.", "Site-ul jocului, pentru cei mari.", nullptr},
    Text{TextId::SaysWatch, "Uite: broasca țestoasă îți arată drumul cu cele mai puține rotiri.", "Uite: broasca țestoasă îți arată drumul cu cele mai puține rotiri.", nullptr},
    Text{TextId::EndPraisedBefore, "Bravo!", "Bravo!", nullptr},
    Text{TextId::EndPraisedAfter, "este chiar cel mai mic număr de rotiri!", "este chiar cel mai mic număr de rotiri!", nullptr},
    Text{TextId::EndFewerUsed, "Rotirile tale:", "Rotirile tale:", nullptr},
    Text{TextId::EndFewerCan, "Se poate și cu", "Se poate și cu", nullptr},
    Text{TextId::EndBumpedCan, "Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de", "Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de", nullptr},
    Text{TextId::EndFewerWatch, "Uite cum!", "Uite cum!", nullptr},
    Text{TextId::PatienceTired, "Brumilla e obosită: încearcă încetișor.", "Brumila e obosită: încearcă încetișor.", nullptr},
    Text{TextId::ProgramOneStep, "un pas înainte", "un pas înainte", nullptr},
    Text{TextId::ProgramSteps, "pași înainte", "pași înainte", nullptr},
    Text{TextId::ProgramClockwise, "rotește la dreapta", "rotește la dreapta", nullptr},
    Text{TextId::ProgramCounterClockwise, "rotește la stânga", "rotește la stânga", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Uite", nullptr, nullptr},
    Text{TextId::ProgramName, "Programul tău", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Dă clic pe el ca să-l auzi", nullptr, nullptr},
    Text{TextId::TallyName, "Rotirile tale, și cele mai puține posibile", nullptr, nullptr},
    Text{TextId::StarName, "Stea", nullptr, nullptr},
};

// The check runs while compiling, so rows has to stay constexpr; an id out of order or listed
// twice stops the build. A new row therefore goes where its id falls in the order, not simply at
// the end. Skipped ids pass with false as the second argument: this array goes from
// GuideRemindTurn straight to SaysForward, while the Albanian one has GuidePressOk between them,
// and both satisfy the same call. A successful build is thus no proof that a text is present, and
// since the condition is about ids, wording and placeholders need checking by eye.
static_assert(inTextOrder(rows, false), "the Romanian column lists its ids once, in order");

}  // namespace

// Joins the language's codes and its own name to the rows, and sits outside the unnamed namespace
// because rows itself can't be named from another source file. A const object at namespace scope
// has internal linkage unless a visible declaration makes it extern, so other files can link to
// this one only if such a declaration comes before it. The name "Română" is written here and again
// in the LanguageName row, in both its shown and its spoken string; nothing in this file ties the
// copies together, so a change to one has to be made in the others.
const TextColumn romanian{{"ro", "ro", "Română"}, rows};

}  // namespace levels
