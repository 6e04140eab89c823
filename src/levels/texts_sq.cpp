// The Albanian column of the text table.
// The names stay in the nominative, so that they stay as they are. The voice says them as an
// Italian would ("Arçi", "Xhixha").

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Holds the Albanian wording in rows of id, shown text, spoken text and a last field that is null
// throughout, which an order check and then the column object take up. Some spoken sentences are
// cut where a number belongs. For a maze of 12 turns, the shown PraiseAnyMaze puts 12 in place of
// %1, while its spoken string stops at "me vetëm" and PraiseAnyMazeEnd supplies "rrotullime!" for
// after the number. EndFewerUsed and EndFewerCan are worded the same way, "Ke bërë" and then
// "rrotullime. Mund të bëhet edhe me", so such pieces have to be reworded together to remain one
// sentence.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst,
         "Tregoji rrugën qenushit Arci, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko "
         "deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!",
         "Tregoji rrugën qenushit Arçi, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe shko "
         "deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!", nullptr},
    Text{TextId::InstructionsFirstAgain,
         "Tregoji rrugën qenushit Arci, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko "
         "deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!",
         "Tregoji rrugën qenushit Arçi, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe shko "
         "deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!", nullptr},
    Text{TextId::InstructionsSecond,
         "Tregoji rrugën lepurit Tappo, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko "
         "deri te dalja!",
         "Tregoji rrugën lepurit Tappo, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe shko "
         "deri te dalja!", nullptr},
    Text{TextId::InstructionsThird,
         "Tregoji rrugën breshkës Gigia, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko "
         "deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!",
         "Tregoji rrugën breshkës Xhixha, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe "
         "shko deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!", nullptr},
    Text{TextId::PraiseFirst,
         "TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm 10 "
         "rrotullime!",
         "Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm dhjetë "
         "rrotullime!", nullptr},
    Text{TextId::PraiseSecond,
         "TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm 11 "
         "rrotullime!",
         "Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm "
         "njëmbëdhjetë rrotullime!", nullptr},
    Text{TextId::PraiseThird,
         "TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm 16 "
         "rrotullime!",
         "Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm "
         "gjashtëmbëdhjetë rrotullime!", nullptr},
    Text{TextId::WallBurnt, "BRRRR! u dogje!", "Brruu! U dogje!", nullptr},
    Text{TextId::OffBoard, "Mos dil nga dërrasa!", "Mos dil nga dërrasa!", nullptr},
    Text{TextId::MustTurn, "këtu duhet të rrotullohesh!", "Këtu duhet të rrotullohesh!", nullptr},
    Text{TextId::MustTurnSeven, "këtu duhet të rrotullohesh!", "Këtu duhet të rrotullohesh!", nullptr},
    Text{TextId::MustTurnTrailing, "këtu duhet të rrotullohesh!", "Këtu duhet të rrotullohesh!", nullptr},
    Text{TextId::ResultPraised,
         "FALEMINDERIT!! E BËRE SHUMË MIRË!! SHTYP RIFILLO PËR TË LUAJTUR PËRSËRI ME MUA",
         "Faleminderit! E bëre shumë mirë! Shtyp Rifillo për të luajtur përsëri me mua.", nullptr},
    Text{TextId::ResultTryFewer,
         "FALEMINDERIT!! SHTYP RIFILLO PËR TË LUAJTUR PËRSËRI ME MUA, NDOSHTA ME MË PAK RROTULLIME!",
         "Faleminderit! Shtyp Rifillo për të luajtur përsëri me mua. Ndoshta me më pak rrotullime!", nullptr},
    Text{TextId::LevelFirst, "Labirinti i parë", "Labirinti i parë", nullptr},
    Text{TextId::LevelSecond, "Labirinti i dytë", "Labirinti i dytë", nullptr},
    Text{TextId::LevelThird, "Labirinti i tretë", "Labirinti i tretë", nullptr},
    Text{TextId::CaptionFirst, "Labirinti i parë i GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Labirinti i dytë i GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Labirinti i tretë i GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "RIFILLO", nullptr, nullptr},
    Text{TextId::Quit, "DIL", nullptr, nullptr},
    Text{TextId::Forward, "PARA", nullptr, nullptr},
    Text{TextId::Turn, "RROTULLO", nullptr, nullptr},
    Text{TextId::PatienceMeter, "SA DURIM KA BRUMILLA", nullptr, nullptr},
    Text{TextId::CounterCaption, "Je te rrotullimi numër", "Je te rrotullimi numër", nullptr},
    Text{TextId::RotationPanel, "Zgjidh kahun e rrotullimit", nullptr, nullptr},
    Text{TextId::PanelHint, "Pastaj shtyp butonin", nullptr, nullptr},
    Text{TextId::Clockwise, " - (orar)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (kundër)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Të gjitha në faqen e internetit", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "Labirintet e GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - nga ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla dhe miqtë e saj", nullptr, nullptr},
    Text{TextId::OpensLevel, "Hap %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Fillon këtë labirint nga e para", nullptr, nullptr},
    Text{TextId::QuitDescription, "Mbyll lojën", nullptr, nullptr},
    Text{TextId::ForwardDescription, "Breshka bën një hap përpara", nullptr, nullptr},
    Text{TextId::PanelDescription, "Kahu në të cilin RROTULLO kthen breshkën", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Kahu orar", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "RROTULLO kthen breshkën në kahun orar", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Kahu kundërorar", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "RROTULLO kthen breshkën në kahun kundërorar", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Shigjeta orare", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Është zgjedhur kahu orar", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Shigjeta kundërorare", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Është zgjedhur kahu kundërorar", nullptr, nullptr},
    Text{TextId::TurnDescription, "Breshka kthehet një çerek rrotullimi në kahun e zgjedhur", nullptr, nullptr},
    Text{TextId::TitleDescription, "Çfarë të bësh tani", nullptr, nullptr},
    Text{TextId::SiteDescription, "Hap faqen në shfletues", nullptr, nullptr},
    Text{TextId::CounterDescription, "Sa herë ke shtypur RROTULLO", nullptr, nullptr},
    Text{TextId::SadFaceName, "Fytyrë e trishtuar", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "Brumilla e humbi durimin", nullptr, nullptr},
    Text{TextId::MeterName, "Sa durim ka Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription,
         "Shiriti i gjelbër shkurtohet sa herë që dora e vogël prek një mur",
         nullptr, nullptr},
    Text{TextId::MeterFrameName, "Korniza e durimit", nullptr, nullptr},
    Text{TextId::BoardName, "Dërrasa e labirintit", nullptr, nullptr},
    Text{TextId::BoardDescription, "Çoje dorën e vogël nga kafsha deri te dalja pa prekur muret", nullptr, nullptr},
    Text{TextId::HandName, "Dorë e vogël me laps", nullptr, nullptr},
    Text{TextId::HandDescription, "Mbaje të shtypur me miun dhe çoje deri te dalja", nullptr, nullptr},
    Text{TextId::SmileName, "Fytyrë e qeshur", nullptr, nullptr},
    Text{TextId::SmileDescription, "Dora e vogël e gjeti daljen", nullptr, nullptr},
    Text{TextId::AnimalDog, "Qenushi", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "Lepuri", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "Breshka", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Kërcen te dalja kur breshka arrin atje", nullptr, nullptr},
    Text{TextId::ExitName, "Dalja e labirintit", nullptr, nullptr},
    Text{TextId::ExitDescription, "Sille dorën e vogël këtu", nullptr, nullptr},
    Text{TextId::MarkerUp, "Breshka e kthyer lart", nullptr, nullptr},
    Text{TextId::MarkerDown, "Breshka e kthyer poshtë", nullptr, nullptr},
    Text{TextId::MarkerRight, "Breshka e kthyer djathtas", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Breshka e kthyer majtas", nullptr, nullptr},
    Text{TextId::MarkerDescription, "PARA e çon një hap në këtë drejtim", nullptr, nullptr},
    Text{TextId::WallName, "Muri %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Mos e prek me dorën e vogël", nullptr, nullptr},
    Text{TextId::FullScreenName, "Ekran i plotë", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "E zmadhon lojën në gjithë ekranin, ose e zvogëlon përsëri", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Zëri dhe tingujt (tasti M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Zëri i ndezur", nullptr, nullptr},
    Text{TextId::SoundOffName, "Zëri i fikur", nullptr, nullptr},
    Text{TextId::SoundDescription, "Ndez dhe fik zërin dhe tingujt; edhe tasti M", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Përdorimi: labirinti [--fullscreen] [--livello N | --labirinto N|SKEDAR] [--lingua KODI]\n"
         "           labirinti --stampa N|SKEDAR FAQJA.pdf\n"
         "           labirinti --esporta N SKEDAR.txt\n"
         "           labirinti --help | --version\nLabirinte për fëmijë të vegjël: "
         "vizato rrugën për të dalë, pastaj drejto breshkën.\n\nMundësitë:\n  -h, --help       Tregon këtë "
         "ndihmë dhe mbaron.\n  -v, --version    Tregon versionin dhe mbaron.\n  --fullscreen     Nis në "
         "ekran të plotë.\n  --livello N      Hap së pari labirintin N (nga %1 deri në %2).\n  --lingua KODI  "
         "  Nis në këtë gjuhë: %4.\n\nMjedisi:\n  LABIRINTI_SOUND=0  Nis me zërin të fikur.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: mundësi e panjohur '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: argument i papritur '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel,
         "labirinti: --livello do numrin e një labirinti: nga %1 deri në %2.",
         nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: nuk ka labirint '%3': zgjidh nga %1 deri në %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 nuk merr vlerë.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: nuk ka ekran ku të shfaqet loja (a është caktuar DISPLAY?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "Mund të luash edhe me tastet! Shigjetat lëvizin dorëzën, Enter e lëshon. Pastaj shigjeta lart "
         "është PARA, dhe shigjetat majtas e djathtas rrotullojnë.",
         "Mund të luash edhe me tastet! Shigjetat lëvizin dorëzën, dhe tasti Enter e lëshon. Pastaj, "
         "shigjeta lart është para, dhe shigjetat majtas e djathtas rrotullojnë.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Gjuha", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Zgjedh gjuhën e shkrimeve dhe të zërit", nullptr, nullptr},
    Text{TextId::LanguageName, "Shqip", "Shqip", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: nuk ka gjuhë '%3': zgjidh një nga %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Labirinti %1 i GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Labirinti %1", nullptr, nullptr},
    Text{TextId::PraiseAnyMaze,
         "TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh "
         "kahun e rrotullimit dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm %1 "
         "rrotullime!",
         "Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, "
         "zgjidh kahun e rrotullimit, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "rrotullime!", "rrotullime!", nullptr},
    Text{TextId::NextMaze, "Një labirint i ri", "Një labirint i ri", nullptr},
    Text{TextId::NextMazeDescription, "Hap labirintin tjetër", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1: rreshti %2, kolona %3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular, "nuk është skedar teksti, por dosje, fifo ose pajisje.", nullptr, nullptr},
    Text{TextId::FileTooBig, "skedari është shumë i madh: jo më shumë se 64 KB.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "skedari nuk mund të lexohet.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "shenjë e pavlefshme në një kuti: përdor një hapësirë, ose T për nisjen.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "pas vizatimit me 47 rreshta mund të vijnë vetëm rreshta bosh ose komente me #.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "vizatimi është i paplotë: duhen 47 rreshta, nga korniza lart te korniza poshtë.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid, "një mur jashtë rrjetës: vizatimi ka jo më shumë se 37 kolona.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree,
         "këtu nuk mund të ketë mur: është vendi i kafshës, i dorës së vogël ose i daljes.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls, "shumë mure: jo më shumë se 19 copa të drejta brenda kornizës.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "mungon nisja: shkruaj T në kutinë poshtë djathtas, rreshti 44 dhe kolona 34 e vizatimit.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "nisja T shkon në kutinë poshtë djathtas, rreshti 44 dhe kolona 34 e vizatimit.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "mungon dalja: shkruaj U në vend të anës së majtë në rreshtat 38, 40 dhe 42 të vizatimit.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "breshka nuk mund të shkojë nga nisja te dalja.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "rreshti thotë %4 rrotullime, por rruga më e shkurtër ka %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine,
         "pas «rotazioni:» duhet një numër, për shembull «rotazioni: 12».", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Labirinti %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "Dilet me %2 rrotullime.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze,
         "labirinti: nuk ka labirint '%3': zgjidh një numër nga 1 deri në 999999 ose një skedar.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: '%3' nuk mund të shkruhet: %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput,
         "labirinti: --stampa dhe --esporta duan edhe emrin e skedarit që do të shkruhet.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated,
         "labirinti: --esporta do numrin e një labirinti të ri, nga 4 deri në 999999: jo '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "skedari nuk ka emër", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "dosja e tij nuk ekziston", nullptr, nullptr},
    Text{TextId::WriteLink, "në vend të tij është një lidhje simbolike", nullptr, nullptr},
    Text{TextId::WriteFifo, "në vend të tij është një fifo", nullptr, nullptr},
    Text{TextId::WriteFolder, "në vend të tij është një dosje", nullptr, nullptr},
    Text{TextId::WriteDevice, "në vend të tij është një pajisje", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "aty nuk lejohet të shkruhet", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "disku është plot", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Dil nga ekrani i plotë", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "E ka gjetur tashmë daljen: tani drejto breshkën me PARA dhe RROTULLO", nullptr, nullptr},
    Text{TextId::HandPickUp, "Kape dorën e vogël", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "%1 hapa nga dalja në vijë të drejtë: PARA e çon një hap në këtë drejtim", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "Një hap nga dalja në vijë të drejtë: PARA e çon një hap në këtë drejtim", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Çoje dorën e vogël deri te dalja, pa prekur muret!", "Çoje dorën e vogël deri te dalja, pa prekur muret!", nullptr},
    Text{TextId::GuideStartDog, "Tani udhëhiq qenushin: shtyp Para!", "Tani udhëhiq qenushin: shtyp Para!", nullptr},
    Text{TextId::GuideStartRabbit, "Tani udhëhiq lepurin: shtyp Para!", "Tani udhëhiq lepurin: shtyp Para!", nullptr},
    Text{TextId::GuideStartTurtle, "Tani udhëhiq breshkën: shtyp Para!", "Tani udhëhiq breshkën: shtyp Para!", nullptr},
    Text{TextId::GuideTurn, "Për t'u rrotulluar, zgjidh kahun këtu lart, pastaj shtyp Rrotullo!", "Për t'u rrotulluar, zgjidh kahun këtu lart, pastaj shtyp Rrotullo!", nullptr},
    Text{TextId::GuideRemindForward, "Shtyp Para!", "Shtyp Para!", nullptr},
    Text{TextId::GuideRemindTurn, "Zgjidh kahun dhe shtyp Rrotullo!", "Zgjidh kahun dhe shtyp Rrotullo!", nullptr},
    Text{TextId::GuidePressOk, "Shtyp OK!", "Shtyp okej!", nullptr},
    Text{TextId::SaysForward, "Para: një hap përpara.", "Para: një hap përpara.", nullptr},
    Text{TextId::SaysTurn, "Rrotullo: rrotullohet në kahun e zgjedhur.", "Rrotullo: rrotullohet në kahun e zgjedhur.", nullptr},
    Text{TextId::SaysClockwise, "Orar: rrotullohet si akrepat e orës.", "Orar: rrotullohet si akrepat e orës.", nullptr},
    Text{TextId::SaysCounterClockwise, "Kundërorar: rrotullohet kundër akrepave të orës.", "Kundërorar: rrotullohet kundër akrepave të orës.", nullptr},
    Text{TextId::SaysReset, "Rifillo: fillon nga e para.", "Rifillo: fillon nga e para.", nullptr},
    Text{TextId::SaysQuit, "Dil: mbyll lojën.", "Dil: mbyll lojën.", nullptr},
    Text{TextId::SaysLevel, "Luaj këtë labirint.", "Luaj këtë labirint.", nullptr},
    Text{TextId::SaysFullScreen, "Ekran i plotë: e bën lojën më të madhe, ose më të vogël.", "Ekran i plotë: e bën lojën më të madhe, ose më të vogël.", nullptr},
    Text{TextId::SaysSound, "Zëri: ndez dhe fik zërin.", "Zëri: ndez dhe fik zërin.", nullptr},
    Text{TextId::SaysSite, "Faqja e lojës, për të rriturit.", "Faqja e lojës, për të rriturit.", nullptr},
    Text{TextId::SaysWatch, "Shiko: breshka të tregon rrugën me më pak rrotullime.", "Shiko: breshka të tregon rrugën me më pak rrotullime.", nullptr},
    Text{TextId::NameForward, "Para", "Para", nullptr},
    Text{TextId::NameTurn, "Rrotullo", "Rrotullo", nullptr},
    Text{TextId::NameClockwise, "Orar", "Orar", nullptr},
    Text{TextId::NameCounterClockwise, "Kundërorar", "Kundërorar", nullptr},
    Text{TextId::NameReset, "Rifillo", "Rifillo", nullptr},
    Text{TextId::NameQuit, "Dil", "Dil", nullptr},
    Text{TextId::NameFullScreen, "Ekran i plotë", "Ekran i plotë", nullptr},
    Text{TextId::NameSound, "Zëri", "Zëri", nullptr},
    Text{TextId::EndPraisedBefore, "Të lumtë!", "Të lumtë!", nullptr},
    Text{TextId::EndPraisedAfter, "rrotullime: më pak nuk bëhet!", "rrotullime: më pak nuk bëhet!", nullptr},
    Text{TextId::EndFewerUsed, "Ke bërë", "Ke bërë", nullptr},
    Text{TextId::EndFewerCan, "rrotullime. Mund të bëhet edhe me", "rrotullime. Mund të bëhet edhe me", nullptr},
    Text{TextId::EndBumpedCan, "rrotullime, por breshka u përplas me një mur. Pa u përplasur duhen", "rrotullime, por breshka u përplas me një mur. Pa u përplasur duhen", nullptr},
    Text{TextId::EndFewerWatch, "Shiko!", "Shiko!", nullptr},
    Text{TextId::PatienceTired, "Brumilla është e lodhur: provo ngadalë, ngadalë.", "Brumilla është e lodhur: provo ngadalë, ngadalë.", nullptr},
    Text{TextId::ProgramOneStep, "një hap përpara", "një hap përpara", nullptr},
    Text{TextId::ProgramSteps, "hapa përpara", "hapa përpara", nullptr},
    Text{TextId::ProgramClockwise, "rrotullohu djathtas", "rrotullohu djathtas", nullptr},
    Text{TextId::ProgramCounterClockwise, "rrotullohu majtas", "rrotullohu majtas", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Shiko", nullptr, nullptr},
    Text{TextId::ProgramName, "Programi yt", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Kliko për ta dëgjuar", nullptr, nullptr},
    Text{TextId::TallyName, "Rrotullimet e tua, dhe më të paktat e mundshme", nullptr, nullptr},
    Text{TextId::StarName, "Yll", nullptr, nullptr},
    // The plan mode.
    Text{TextId::PlanName, "Program", nullptr, nullptr},
    Text{TextId::SaysPlan, "Program: së pari vendosi kartat në rresht, pastaj breshka i ndjek.", "Program: së pari vendosi kartat në rresht, pastaj breshka i ndjek.", nullptr},
    Text{TextId::PlanInstructions, "Vendosi kartat në rresht që breshka të shkojë te dalja, pastaj shtyp Nisu!", "Vendosi kartat në rresht që breshka të shkojë te dalja, pastaj shtyp Nisu!", nullptr},
    Text{TextId::PlanGo, "Nisu!", nullptr, nullptr},
    Text{TextId::PlanStop, "Ndal", nullptr, nullptr},
    Text{TextId::PlanStep, "Hap", nullptr, nullptr},
    Text{TextId::PlanDelete, "Hiq", nullptr, nullptr},
    Text{TextId::PlanUndo, "Zhbëj", nullptr, nullptr},
    Text{TextId::PlanLeave, "Luaj", nullptr, nullptr},
    Text{TextId::PlanWallMet, "Kjo kartë e çon breshkën te një mur: ndryshoje!", "Kjo kartë e çon breshkën te një mur: ndryshoje!", nullptr},
    Text{TextId::PlanGuideRemind, "Kur kartat janë gati, shtyp Nisu!", "Kur kartat janë gati, shtyp Nisu!", nullptr},
    Text{TextId::PlanForwardCard, "Përpara", nullptr, nullptr},
    Text{TextId::PlanLeftCard, "Kthehu majtas", nullptr, nullptr},
    Text{TextId::PlanRightCard, "Kthehu djathtas", nullptr, nullptr},
    Text{TextId::PlanBestName, "Programi më i mirë", nullptr, nullptr},
};

// Ids are what must be unique here, not texts: MustTurn, MustTurnSeven and MustTurnTrailing carry
// the same words in three rows, and InstructionsFirst repeats in InstructionsFirstAgain, so a
// correction to one has to be copied to its twins by hand. The comment headings inside the array
// have no effect on the check; a row moved under a better-fitting heading breaks the build if that
// takes its id out of order. The options, the file marks T and U and the word "rotazioni:" are
// quoted inside the translated messages exactly as in the Romanian column, and this assertion
// would not notice if one were translated.
static_assert(inTextOrder(rows, false), "the Albanian column lists its ids once, in order");

}  // namespace

// Here rows means the Albanian array: each source file has its own unnamed namespace, so the
// Romanian array of the same name neither clashes nor can be picked up by mistake. The array has
// to be defined above this line for the initializer to name it. "Shqip" also stands in the
// LanguageName row as shown and spoken text, and the copies have to be kept equal by hand. The
// object is const, so switching language means choosing another column, not rewriting this one.
const TextColumn albanian{{"sq", "sq", "Shqip"}, rows};

}  // namespace levels
