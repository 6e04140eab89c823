// The Ukrainian column of the text table.
// The names stay in Latin letters, as everywhere; the voice reads them in Cyrillic ("Арчі",
// "Таппо", "Джіджа", "Брумілла"), so that it says them as an Italian would.

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Holds the Ukrainian wording as a compile-time table: a row pairs a TextId with its written text,
// then a form worded for the voice, or nullptr where there is none; the last field is nullptr
// throughout. The table is checked for order during compilation and then handed to the column
// object at the end. Spoken forms spell out what a voice could misread, so "10" becomes "десять"
// and capitals are dropped. Marks such as %1 are filled in elsewhere and must survive rewording.
// PraiseAnyMaze has %1 in its written text, but its spoken form stops at the colon, leaving the
// number and PraiseAnyMazeEnd to follow.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst,
         "Покажи дорогу цуценяті Arci: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її "
         "до виходу! Якщо часто битимешся об стіни, у Brumilla увірветься терпець!",
         "Покажи дорогу цуценяті Арчі: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди її "
         "до виходу! Якщо часто битимешся об стіни, у Брумілли увірветься терпець!", nullptr},
    Text{TextId::InstructionsFirstAgain,
         "Покажи дорогу цуценяті Arci: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її "
         "до виходу! Якщо часто битимешся об стіни, у Brumilla увірветься терпець!",
         "Покажи дорогу цуценяті Арчі: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди її "
         "до виходу! Якщо часто битимешся об стіни, у Брумілли увірветься терпець!", nullptr},
    Text{TextId::InstructionsSecond,
         "Покажи дорогу кроликові Tappo: він не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її "
         "до виходу!",
         "Покажи дорогу кроликові Таппо: він не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди її "
         "до виходу!", nullptr},
    Text{TextId::InstructionsThird,
         "Покажи дорогу черепасі Gigia: вона не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її "
         "до виходу! Якщо часто битимешся об стіни, у Brumilla увірветься терпець!",
         "Покажи дорогу черепасі Джіджі: вона не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди "
         "її до виходу! Якщо часто битимешся об стіни, у Брумілли увірветься терпець!", nullptr},
    Text{TextId::PraiseFirst,
         "МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди "
         "повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише 10 поворотів!",
         "Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди "
         "повертати, і натисни кнопку Поверни. На весь шлях вистачить лише десять поворотів!", nullptr},
    Text{TextId::PraiseSecond,
         "МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди "
         "повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише 11 поворотів!",
         "Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди "
         "повертати, і натисни кнопку Поверни. На весь шлях вистачить лише одинадцять поворотів!", nullptr},
    Text{TextId::PraiseThird,
         "МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди "
         "повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише 16 поворотів!",
         "Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди "
         "повертати, і натисни кнопку Поверни. На весь шлях вистачить лише шістнадцять поворотів!", nullptr},
    Text{TextId::WallBurnt, "БРРРР! гаряче!", "Брруу! Гаряче!", nullptr},
    Text{TextId::OffBoard, "Не виходь за дошку!", "Не виходь за дошку!", nullptr},
    Text{TextId::MustTurn, "тут треба повернути!", "Тут треба повернути!", nullptr},
    Text{TextId::MustTurnSeven, "тут треба повернути!", "Тут треба повернути!", nullptr},
    Text{TextId::MustTurnTrailing, "тут треба повернути!", "Тут треба повернути!", nullptr},
    Text{TextId::ResultPraised,
         "ДЯКУЮ!! ТОБІ ВДАЛОСЯ!! НАТИСНИ ЗНОВУ, ЩОБ ЗІГРАТИ ЗІ МНОЮ ЩЕ РАЗ",
         "Дякую! Тобі вдалося! Натисни Знову, щоб зіграти зі мною ще раз.", nullptr},
    Text{TextId::ResultTryFewer,
         "ДЯКУЮ!! НАТИСНИ ЗНОВУ, ЩОБ ЗІГРАТИ ЗІ МНОЮ ЩЕ РАЗ, МОЖЕ, З МЕНШОЮ КІЛЬКІСТЮ ПОВОРОТІВ!",
         "Дякую! Натисни Знову, щоб зіграти зі мною ще раз. Може, з меншою кількістю поворотів!", nullptr},
    Text{TextId::LevelFirst, "Перший лабіринт", "Перший лабіринт", nullptr},
    Text{TextId::LevelSecond, "Другий лабіринт", "Другий лабіринт", nullptr},
    Text{TextId::LevelThird, "Третій лабіринт", "Третій лабіринт", nullptr},
    Text{TextId::CaptionFirst, "Перший лабіринт GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Другий лабіринт GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Третій лабіринт GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "ЗНОВУ", nullptr, nullptr},
    Text{TextId::Quit, "ВИХІД", nullptr, nullptr},
    Text{TextId::Forward, "ВПЕРЕД", nullptr, nullptr},
    Text{TextId::Turn, "ПОВЕРНИ", nullptr, nullptr},
    Text{TextId::PatienceMeter, "ТЕРПІННЯ BRUMILLA", nullptr, nullptr},
    Text{TextId::CounterCaption, "Це поворот номер", "Це поворот номер", nullptr},
    Text{TextId::RotationPanel, "Вибери, куди повертати", nullptr, nullptr},
    Text{TextId::PanelHint, "Потім натисни кнопку", nullptr, nullptr},
    Text{TextId::Clockwise, "- (вправо)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (вліво)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Усе про гру на сайті", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "Лабіринти GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla та її друзі", nullptr, nullptr},
    Text{TextId::OpensLevel, "Відкриває %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Починає цей лабіринт спочатку", nullptr, nullptr},
    Text{TextId::QuitDescription, "Закриває гру", nullptr, nullptr},
    Text{TextId::ForwardDescription, "Черепаха робить крок уперед", nullptr, nullptr},
    Text{TextId::PanelDescription, "Куди ПОВЕРНИ повертає черепаху", nullptr, nullptr},
    Text{TextId::ClockwiseName, "За годинниковою стрілкою", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "ПОВЕРНИ повертає черепаху за годинниковою стрілкою", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Проти годинникової стрілки", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "ПОВЕРНИ повертає черепаху проти годинникової стрілки", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Стрілка за годинником", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Вибрано поворот за годинниковою стрілкою", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Стрілка проти годинника", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Вибрано поворот проти годинникової стрілки", nullptr, nullptr},
    Text{TextId::TurnDescription, "Черепаха повертається на чверть оберту у вибраний бік", nullptr, nullptr},
    Text{TextId::TitleDescription, "Що робити зараз", nullptr, nullptr},
    Text{TextId::SiteDescription, "Відкриває сайт у браузері", nullptr, nullptr},
    Text{TextId::CounterDescription, "Скільки разів натиснуто ПОВЕРНИ", nullptr, nullptr},
    Text{TextId::SadFaceName, "Сумне личко", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "У Brumilla урвався терпець", nullptr, nullptr},
    Text{TextId::MeterName, "Терпіння Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription, "Зелена смужка коротшає щоразу, коли долонька торкається стіни", nullptr, nullptr},
    Text{TextId::MeterFrameName, "Рамка терпіння", nullptr, nullptr},
    Text{TextId::BoardName, "Дошка лабіринту", nullptr, nullptr},
    Text{TextId::BoardDescription, "Проведи долоньку від тваринки до виходу, не торкаючись стін", nullptr, nullptr},
    Text{TextId::HandName, "Долонька з олівцем", nullptr, nullptr},
    Text{TextId::HandDescription, "Тримай її натиснутою мишкою і веди до виходу", nullptr, nullptr},
    Text{TextId::SmileName, "Усміхнене личко", nullptr, nullptr},
    Text{TextId::SmileDescription, "Долонька знайшла вихід", nullptr, nullptr},
    Text{TextId::AnimalDog, "Цуценя", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "Кролик", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "Черепаха", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Стрибає на вихід, коли черепаха до нього доходить", nullptr, nullptr},
    Text{TextId::ExitName, "Вихід з лабіринту", nullptr, nullptr},
    Text{TextId::ExitDescription, "Принеси сюди долоньку", nullptr, nullptr},
    Text{TextId::MarkerUp, "Черепаха дивиться вгору", nullptr, nullptr},
    Text{TextId::MarkerDown, "Черепаха дивиться вниз", nullptr, nullptr},
    Text{TextId::MarkerRight, "Черепаха дивиться праворуч", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Черепаха дивиться ліворуч", nullptr, nullptr},
    Text{TextId::MarkerDescription, "ВПЕРЕД веде її на крок у цей бік", nullptr, nullptr},
    Text{TextId::WallName, "Стіна %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Не торкайся її долонькою", nullptr, nullptr},
    Text{TextId::FullScreenName, "Повний екран", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Розгортає гру на весь екран або знову зменшує", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Голос і звуки (клавіша M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Звук увімкнено", nullptr, nullptr},
    Text{TextId::SoundOffName, "Звук вимкнено", nullptr, nullptr},
    Text{TextId::SoundDescription, "Вмикає і вимикає голос і звуки; також клавіша M", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Використання: labirinti [--fullscreen] [--livello N | --labirinto N|ФАЙЛ] [--lingua КОД]\n"
         "              labirinti --stampa N|ФАЙЛ СТОРІНКА.pdf\n"
         "              labirinti --esporta N ФАЙЛ.txt\n"
         "              labirinti --help | --version\nЛабіринти для малят: прокресли "
         "шлях до виходу, потім веди черепаху.\n\nПараметри:\n  -h, --help       Показує цю довідку і "
         "завершує роботу.\n  -v, --version    Показує версію і завершує роботу.\n  --fullscreen     Запускає "
         "гру на весь екран.\n  --livello N      Спершу відкриває лабіринт N (від %1 до %2).\n  --lingua КОД  "
         "   Запускає гру цією мовою: %4.\n\nСередовище:\n  LABIRINTI_SOUND=0  Запускає гру з вимкненим "
         "звуком.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: невідомий параметр '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: неочікуваний аргумент '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel, "labirinti: --livello потребує номера лабіринту: від %1 до %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: лабіринту '%3' немає: вибери від %1 до %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 не приймає значення.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: немає екрана, щоб показати гру (чи задано DISPLAY?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "Можна грати й клавішами! Стрілки рухають долоньку, Enter її відпускає. Потім стрілка вгору — це "
         "ВПЕРЕД, а стрілки ліворуч і праворуч повертають.",
         "Можна грати й клавішами! Стрілки рухають долоньку, а клавіша ентер її відпускає. Потім стрілка вгору "
         "— це вперед, а стрілки ліворуч і праворуч повертають.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Мова", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Вибирає мову написів і голосу", nullptr, nullptr},
    Text{TextId::LanguageName, "Українська", "Українська", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: мови '%3' немає: вибери одну з %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Лабіринт %1 GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Лабіринт %1", nullptr, nullptr},
    // A noun after a number changes with it (2 повороти, 5 поворотів): the numbers stand after a colon.
    Text{TextId::PraiseAnyMaze,
         "МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, "
         "куди повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише стількох поворотів: %1! Спробуй!",
         "Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, "
         "куди повертати, і натисни кнопку Поверни. На весь шлях вистачить лише стількох поворотів:", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "Спробуй!", "Спробуй!", nullptr},
    Text{TextId::NextMaze, "Новий лабіринт", "Новий лабіринт", nullptr},
    Text{TextId::NextMazeDescription, "Відкриває наступний лабіринт", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1: рядок %2, стовпець %3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular, "це не текстовий файл, а тека, fifo або пристрій.", nullptr, nullptr},
    Text{TextId::FileTooBig, "файл завеликий: щонайбільше 64 КБ.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "не вдається прочитати файл.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "неприпустимий символ у клітинці: постав пробіл або T для старту.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "після малюнка з 47 рядків можуть іти лише порожні рядки або коментарі з #.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "малюнок неповний: потрібно 47 рядків, від рамки вгорі до рамки внизу.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid, "стіна поза сіткою: малюнок має щонайбільше 37 стовпців.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree, "тут не може бути стіни: це місце тварини, долоньки або виходу.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls, "забагато стін: щонайбільше 19 прямих відрізків усередині рамки.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "немає старту: напиши T у клітинці внизу праворуч, рядок 44 і стовпець 34 малюнка.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "старт T має бути в клітинці внизу праворуч, рядок 44 і стовпець 34 малюнка.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "немає виходу: напиши U замість лівого краю в рядках 38, 40 і 42 малюнка.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "черепаха не може дійти від старту до виходу.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "у рядку вказано поворотів: %4, а найкоротший шлях має їх: %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine, "після «rotazioni:» має бути число, наприклад «rotazioni: 12».", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Лабіринт %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "Поворотів, щоб вийти: %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze,
         "labirinti: лабіринту '%3' немає: вибери число від 1 до 999999 або файл.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: не вдається записати '%3': %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput,
         "labirinti: --stampa і --esporta потребують ще й назви файлу, який треба записати.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated,
         "labirinti: --esporta потребує номера нового лабіринту, від 4 до 999999, а не '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "файл не має назви", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "його теки немає", nullptr, nullptr},
    Text{TextId::WriteLink, "на його місці символьне посилання", nullptr, nullptr},
    Text{TextId::WriteFifo, "на його місці FIFO", nullptr, nullptr},
    Text{TextId::WriteFolder, "на його місці тека", nullptr, nullptr},
    Text{TextId::WriteDevice, "на його місці пристрій", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "туди не можна писати", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "диск заповнений", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Вийти з повного екрана", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "Вона вже знайшла вихід: тепер веди черепаху кнопками ВПЕРЕД і ПОВЕРНИ", nullptr, nullptr},
    Text{TextId::HandPickUp, "Візьми долоньку", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "Кроків до виходу по прямій: %1. ВПЕРЕД веде її на крок у цей бік", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "Один крок до виходу по прямій: ВПЕРЕД веде її на крок у цей бік", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Веди долоньку до виходу, не торкаючись стін!", "Веди долоньку до виходу, не торкаючись стін!", nullptr},
    Text{TextId::GuideStartDog, "Тепер веди цуценя: натисни Вперед!", "Тепер веди цуценя: натисни Вперед!", nullptr},
    Text{TextId::GuideStartRabbit, "Тепер веди кролика: натисни Вперед!", "Тепер веди кролика: натисни Вперед!", nullptr},
    Text{TextId::GuideStartTurtle, "Тепер веди черепаху: натисни Вперед!", "Тепер веди черепаху: натисни Вперед!", nullptr},
    Text{TextId::GuideTurn, "Щоб повернути, вибери напрямок тут угорі, потім натисни Поверни!", "Щоб повернути, вибери напрямок тут угорі, потім натисни Поверни!", nullptr},
    Text{TextId::GuideRemindForward, "Натисни Вперед!", "Натисни Вперед!", nullptr},
    Text{TextId::GuideRemindTurn, "Вибери напрямок і натисни Поверни!", "Вибери напрямок і натисни Поверни!", nullptr},
    Text{TextId::SaysForward, "Вперед: один крок уперед.", "Вперед: один крок уперед.", nullptr},
    Text{TextId::SaysTurn, "Поверни: повертає у вибраний бік.", "Поверни: повертає у вибраний бік.", nullptr},
    Text{TextId::SaysClockwise, "За годинниковою стрілкою: повертає так, як ідуть стрілки годинника.", "За годинниковою стрілкою: повертає так, як ідуть стрілки годинника.", nullptr},
    Text{TextId::SaysCounterClockwise, "Проти годинникової стрілки: повертає навпаки до стрілок годинника.", "Проти годинникової стрілки: повертає навпаки до стрілок годинника.", nullptr},
    Text{TextId::SaysReset, "Знову: починає все спочатку.", "Знову: починає все спочатку.", nullptr},
    Text{TextId::SaysQuit, "Вихід: закриває гру.", "Вихід: закриває гру.", nullptr},
    Text{TextId::SaysLevel, "Грай у цей лабіринт.", "Грай у цей лабіринт.", nullptr},
    Text{TextId::SaysFullScreen, "Повний екран: робить гру більшою або меншою.", "Повний екран: робить гру більшою або меншою.", nullptr},
    Text{TextId::SaysSound, "Звук: вмикає і вимикає голос.", "Звук: вмикає і вимикає голос.", nullptr},
    Text{TextId::SaysSite, "Сайт гри, для дорослих.", "Сайт гри, для дорослих.", nullptr},
    Text{TextId::SaysWatch, "Дивись: черепаха покаже тобі шлях з найменшою кількістю поворотів.", "Дивись: черепаха покаже тобі шлях з найменшою кількістю поворотів.", nullptr},
    Text{TextId::EndPraisedBefore, "Молодець!", "Молодець!", nullptr},
    Text{TextId::EndPraisedAfter, "саме стільки поворотів і треба!", "саме стільки поворотів і треба!", nullptr},
    Text{TextId::EndFewerUsed, "Поворотів у тебе:", "Поворотів у тебе:", nullptr},
    Text{TextId::EndFewerCan, "А можна й за", "А можна й за", nullptr},
    Text{TextId::EndBumpedCan, "Але черепаха вдарилася об стіну. Без ударів треба", "Але черепаха вдарилася об стіну. Без ударів треба", nullptr},
    Text{TextId::EndFewerWatch, "Дивись, як треба!", "Дивись, як треба!", nullptr},
    Text{TextId::PatienceTired, "Brumilla втомилася: спробуй потихеньку.", "Брумілла втомилася: спробуй потихеньку.", nullptr},
    Text{TextId::ProgramOneStep, "один крок уперед", "один крок уперед", nullptr},
    Text{TextId::ProgramSteps, "кроків уперед", "кроків уперед", nullptr},
    Text{TextId::ProgramClockwise, "поверни праворуч", "поверни праворуч", nullptr},
    Text{TextId::ProgramCounterClockwise, "поверни ліворуч", "поверни ліворуч", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Дивись", nullptr, nullptr},
    Text{TextId::ProgramName, "Твоя програма", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Клацни, щоб послухати", nullptr, nullptr},
    Text{TextId::TallyName, "Твої повороти і найменше можливе", nullptr, nullptr},
    Text{TextId::StarName, "Зірка", nullptr, nullptr},
};

// The order is tested while compiling, which is possible only because the table is constexpr; a
// misplaced or repeated id then stops the build instead of showing a wrong text in the game.
// Swapping WallBurnt and OffBoard, for example, would break the order. A new row therefore goes
// where its id belongs, not simply at the end. Ids that share a wording still keep their own rows:
// MustTurn, MustTurnSeven and MustTurnTrailing read alike, as do InstructionsFirst and
// InstructionsFirstAgain, so a change to one usually has to be repeated in the others. The message
// speaks of ids alone, so compare the % marks by hand.
static_assert(inTextOrder(rows, false), "the Ukrainian column lists its ids once, in order");

}  // namespace

// Stands outside the unnamed namespace, unlike the table, whose plain name stays private to this
// source. A const at namespace scope has internal linkage unless a declaration seen earlier makes
// it extern, so other sources can link to this object only if such a declaration comes first. The
// table has static storage, so a pointer or reference to it stays good for the whole run. The
// inner braces group three strings apart from the table, and their order matters. "uk" is the ISO
// 639-1 code for the Ukrainian language, not a country. The name "Українська" also appears in the
// LanguageName row, so keep the two alike.
const TextColumn ukrainian{{"uk", "uk", "Українська"}, rows};

}  // namespace levels
