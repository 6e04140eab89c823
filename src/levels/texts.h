#pragma once

// Every word that a player or a parent sees or hears, each under one identifier: what the window
// shows and how a grown-up would read it aloud, and the name of its voice clip (the file a parent
// may record), the same in every language. The Italian words are the source (texts_it.cpp); every
// other language's are in its catalogue (translations/labirinti_XX.ts), read through a Catalogue.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace levels {

enum class TextId {
    // Instructions of the tracing phase, at the window's opening and after AGGIORNA.
    InstructionsFirst,
    InstructionsFirstAgain,  // the first maze's text after AGGIORNA: two blanks after "all'uscita!"
    InstructionsSecond,
    InstructionsThird,
    // The text shown when the hand reaches the exit, with the maze's target.
    PraiseFirst,
    PraiseSecond,
    PraiseThird,
    // Messages.
    WallBurnt,
    OffBoard,
    MustTurn,          // the turtle's probe meets most walls
    MustTurnSeven,     // wall 7
    MustTurnTrailing,  // walls 17 and above: one blank at the end
    // The end texts.
    ResultPraised,
    ResultTryFewer,
    // Level names: the level buttons' captions.
    LevelFirst,
    LevelSecond,
    LevelThird,
    // Window captions before " - di " and the authors' credit.
    CaptionFirst,
    CaptionSecond,
    CaptionThird,
    // The other captions of the window.
    Reset,
    Quit,
    Forward,
    Turn,
    PatienceMeter,
    CounterCaption,
    RotationPanel,
    PanelHint,
    Clockwise,
    CounterClockwise,
    SiteCaption,
    // The application's title (every message's caption) and the window caption's credit.
    ApplicationTitle,
    CaptionBy,
    AuthorsCredit,
    // What screen readers say of the controls.
    OpensLevel,  // %1: the level's name, its first letter in lower case
    ResetDescription,
    QuitDescription,
    ForwardDescription,
    PanelDescription,
    ClockwiseName,
    ClockwiseDescription,
    CounterClockwiseName,
    CounterClockwiseDescription,
    ClockwiseArrowName,
    ClockwiseArrowDescription,
    CounterClockwiseArrowName,
    CounterClockwiseArrowDescription,
    TurnDescription,
    TitleDescription,
    SiteDescription,
    CounterDescription,
    SadFaceName,
    SadFaceDescription,
    MeterName,
    MeterDescription,
    MeterFrameName,
    BoardName,
    BoardDescription,
    HandName,
    HandDescription,
    SmileName,
    SmileDescription,
    AnimalDog,
    AnimalRabbit,
    AnimalTurtle,
    AnimalDescription,
    ExitName,
    ExitDescription,
    MarkerUp,  // the four heading markers, in the order of the headings
    MarkerDown,
    MarkerRight,
    MarkerLeft,
    MarkerDescription,
    WallName,  // %1: the wall's number
    WallDescription,
    // The switches of the top-right strip.
    FullScreenName,
    FullScreenDescription,
    SoundTooltip,
    SoundOnName,
    SoundOffName,
    SoundDescription,
    // The command line's help and errors: %1 and %2 are the first and the last maze's numbers, %3
    // what was written (the option, the argument, the value).
    CommandLineHelp,
    CommandLineUnknownOption,
    CommandLineUnexpectedArgument,
    CommandLineMissingLevel,
    CommandLineNoSuchLevel,
    CommandLineNoValue,  // %3: the option, without its value
    CommandLineNoDisplay,
    // Said once, after the instructions, to a child whose first input is a key.
    KeysHint,
    // Choosing the language: the globe of the top-right strip, the language's own name (written in
    // its list, and said in its voice), and the command line's wrong code (%3; %4 the codes).
    LanguageSwitchName,
    LanguageSwitchDescription,
    LanguageName,
    CommandLineNoSuchLanguage,
    // New mazes: the generated ones and the teachers' files. %1 is the maze's number or name.
    CaptionNumbered,    // the window's caption before " - di " and the authors' credit
    MazeCaption,        // the small caption beside the next-maze button
    PraiseAnyMaze,      // %1: the target; spoken as its clip, the number, then PraiseAnyMazeEnd
    PraiseAnyMazeEnd,
    NextMaze,           // the next-maze button, spoken when pointed at
    NextMazeDescription,
    // A teacher's file that cannot be played: %1 the file, %2 the line, %3 the column, %4 a number.
    FileWhere,          // "%1:%2:%3: " before what is wrong
    FileNotRegular,
    FileTooBig,
    FileUnreadable,
    FileBadCharacter,
    FileTooLong,
    FileNoDrawing,
    FileWallOffGrid,
    FileWallKeptFree,
    FileTooManyWalls,
    FileNoStart,
    FileStartMisplaced,
    FileNoExit,
    FileUnsolvable,
    FilePraiseWrong,
    FileBadPraiseLine,
    // The printed page: %1 the maze's name, %2 its fewest turns.
    PrintTitle,
    PrintTarget,
    ExportComment,  // the first line of a maze written as a teacher's file, after "# "
    // The command line's new options' errors: %3 what was written.
    CommandLineNoSuchMaze,
    CommandLineCannotWrite,  // %5: why, one of the Write reasons below
    CommandLineMissingOutput,
    CommandLineNotGenerated,
    WriteNoName,
    WriteNoFolder,
    WriteLink,
    WriteFifo,
    WriteFolder,
    WriteDevice,
    WriteNotAllowed,
    WriteNoRoom,
    // What assistive tools are told as the game changes, and the actions they offer.
    FullScreenOnName,
    HandDoneDescription,
    HandPickUp,         // the hand's action: what a press on it does
    MarkerStepsToExit,  // %1: steps from the exit; the markers' description after a step
    MarkerOneStepToExit,
    // The spoken guide: its short steps and reminders, what each acting control does, the ends
    // with their numbers, the program read aloud, and the names of the end's pictures.
    GuideTrace,
    GuideStartDog,  // the first step of the replay, one per animal
    GuideStartRabbit,
    GuideStartTurtle,
    GuideTurn,
    GuideRemindForward,
    GuideRemindTurn,
    GuidePressOk,  // while a message is open, and on its OK
    SaysForward,
    SaysTurn,
    SaysClockwise,
    SaysCounterClockwise,
    SaysReset,
    SaysQuit,
    SaysLevel,  // after the level's name
    SaysFullScreen,
    SaysSound,
    SaysSite,
    SaysWatch,
    // A control's name alone, said when it is pointed at again in the same maze.
    NameForward,
    NameTurn,
    NameClockwise,
    NameCounterClockwise,
    NameReset,
    NameQuit,
    NameFullScreen,
    NameSound,
    EndPraisedBefore,  // then the number of turns
    EndPraisedAfter,
    EndFewerUsed,  // then the child's turns
    EndFewerCan,   // then the maze's fewest
    EndBumpedCan,  // fewer turns than the fewest, by bumping: then the maze's fewest
    EndFewerWatch,
    PatienceTired,
    ProgramOneStep,
    ProgramSteps,  // after their number
    ProgramClockwise,
    ProgramCounterClockwise,
    CardCount,  // %1: the steps a card stands for
    WatchName,
    ProgramName,
    ProgramDescription,
    TallyName,
    StarName,
    // The plan mode: its button at the end, its instructions, its controls and cards.
    PlanName,
    SaysPlan,
    PlanInstructions,
    PlanGo,
    PlanStop,
    PlanStep,
    PlanDelete,
    PlanUndo,
    PlanLeave,
    PlanWallMet,
    PlanGuideRemind,
    PlanForwardCard,
    PlanLeftCard,
    PlanRightCard,
    PlanBestName,
    PlanCardForward,  // counted: the steps; %1 the card's place
    PlanCardLeft,     // counted: the quarter turns
    PlanCardRight,
    PlanCardWall,
    PlanCardRunning,
    PlanCardNotNeeded,
    PlanKeysHint,
    // Told to a screen reader: the window's mode, the patience and the best run.
    FullScreenAnnounce,
    WindowAnnounce,
    PatienceLeft,  // %n: the bumps the patience still takes
    WatchEnded,
    // Where the turtle or the hand is: its cell, the walls around, the best way left.
    PlaceCell,  // %1 the row, %2 the column
    PlaceWallAhead,
    PlaceWallLeft,
    PlaceWallRight,
    PlaceNoWalls,
    PlaceStepsLeft,  // %n steps along the best way
    PlaceTurnsLeft,  // %n turns on it
    PlaceNoWay,
    WhereAmI,  // the action's and the key's name
    // The grown-ups' mazes: the teachers' folder listed, and the editor on the turtle's grid.
    MazesPageName,
    MazesFolder,       // %1: the folder
    MazesNone,
    MazesRefused,      // %1: why, as FileWhereWords and a File text
    FileWhereWords,    // "line %2, column %3: " before what is wrong
    MazesMore,         // %n files not listed
    MazesEdit,
    MazesNew,
    EditorStartFrom,
    EditorEmpty,
    EditorNumber,
    EditorFile,
    EditorOpen,
    EditorNoWay,
    EditorWalls,       // %n straight walls of the most a maze holds
    EditorCannotSave,  // %1: why, a File text
    EditorDropped,     // %n pieces of wall that the grid cannot hold
    EditorName,
    EditorSave,
    EditorSaved,       // %1: the file
    EditorNotSaved,    // %1: the file, %2: why, a Write text
    EditorUndo,
    EditorBack,
    EditorBoardName,
    EditorKeys,
    EditorEdgeAcross,  // a horizontal edge: %1 and %2 the rows, %3 the column
    EditorEdgeAlong,   // a vertical edge: %1 and %2 the columns, %3 the row
    EditorEdgeWall,
    EditorEdgeOpen,
    // Pages for the classroom: the card sheet, the floor mat, and the corner's page that makes them.
    PrintCardsTitle,
    PrintCardsCut,
    PrintMatPage,   // %1 the page, %2 of how many, %3 its row of pages, %4 its column
    PrintMatJoin,   // %1 the page that meets this edge
    PrintMatHowTo,
    PrintPages,     // %n A4 pages
    PrintMatSize,   // %1 by %2 metres
    PrintPageName,
    PrintMazeChoice,
    PrintMatChoice,
    PrintProgramChoice,
    PrintNoProgram,
    PrintFirstColumn,
    PrintLastColumn,
    PrintFirstRow,
    PrintLastRow,
    PrintSave,
    PrintSaved,     // %1 the file
    PrintNotSaved,  // %1 the file, %2 why
    CommandLineBadRange,        // %3 what was written
    CommandLineRangeOutside,    // %3 what was written, %5 the last row or column
    CommandLineRangeWithoutMat, // %3 the option
    CommandLineMatPages,        // %n the pages written
    // What a screen reader is told beside the shown texts: the keys beside the mouse, the
    // patience left in words.
    TitleTracingDescription,
    MeterLeft,  // %n: the bumps the patience still takes
    // The grown-ups' corner: its title and its way back, the voice page's buttons (each named
    // with the phrase it acts on), what the page tells of a take, and the full-voice choice.
    CornerTitle,
    CornerBack,
    CornerVoicePage,
    CornerVoiceHow,
    CornerListen,
    CornerRecord,
    CornerStop,
    CornerHear,
    CornerDelete,
    CornerKeep,
    CornerRecording,
    CornerSaved,
    CornerSilent,
    CornerClipped,
    CornerNotSaved,
    CornerNoMicrophone,
    CornerMeter,
    CornerFullVoice,
    // Class mode: the turn on the board, the teacher's page, the tally and its export.
    ClassTurn,  // %1: the child's name, or its badge's animal
    ClassNext,
    ClassNoOne,
    ClassPageName,
    ClassIntro,
    ClassName,
    ClassBadge,
    ClassHomeLanguage,
    ClassSameLanguage,
    ClassAdd,
    ClassAbsent,
    ClassSkip,
    ClassSequence,
    ClassThreeMazes,
    ClassOneNumber,
    ClassTeacherFile,
    ClassNextNew,
    ClassStart,
    ClassPass,
    ClassEnd,
    ClassReadOut,
    ClassExport,
    ClassFolder,
    ClassTable,
    ClassColumnChild,
    ClassColumnMazes,
    ClassColumnTurns,
    ClassColumnFewest,
    ClassColumnBumps,
    ClassColumnStars,
    ClassColumnMaze,
    ClassColumnFinished,
    ClassColumnTurn,
    ClassYes,
    ClassNo,
    ClassRowSaid,  // %1 name, %2 mazes, %3 turns, %4 fewest, %5 bumps, %6 stars
    ClassExported,  // %1 the PDF, %2 the CSV
    ClassFormulaNote,
    ClassCannotWrite,  // %1 the file, %2 why
    ClassEndAsk,
    ClassEndWithout,
    ClassCancel,
    ClassPrintTitle,  // %1 the date
    ClassBadgeName,  // %1 the animal, %2 the bow's colour
    ClassColourRed,
    ClassColourOrange,
    ClassColourYellow,
    ClassColourGreen,
    ClassColourSky,
    ClassColourBlue,
    ClassColourPurple,
    ClassColourPink,
    ClassColourBrown,
};

inline constexpr std::size_t textCount = static_cast<std::size_t>(TextId::ClassColourBrown) + 1;

// One row of the source table. A counted text (a number meeting a noun) holds %n where the number
// goes, and has plural forms in every catalogue, the Italian one too.
struct Text {
    TextId id;
    const char *shown;   // UTF-8, exactly as the window shows it
    const char *spoken;  // as it is read aloud; nullptr: never spoken
    const char *clip;    // voice clip name, shared by texts spoken alike; nullptr: never spoken
};

// The languages, in the order of the globe's list (translations/languages, one line each). Italian
// is the game's own and the default; a text that another language lacks is shown in Italian.
enum class Language {
#define LABIRINTI_LANGUAGE(name, code, voice, rightToLeft, ownName) name,
#include "levels/languages.inc"
#undef LABIRINTI_LANGUAGE
};
inline constexpr std::size_t languageCount = 0
#define LABIRINTI_LANGUAGE(name, code, voice, rightToLeft, ownName) +1
#include "levels/languages.inc"
#undef LABIRINTI_LANGUAGE
    ;

struct LanguageInfo {
    const char *code;   // "it": the command line's and the settings' name of the language
    const char *voice;  // the voice's name for it
    const char *name;   // the language's name in itself
    bool rightToLeft;   // its lines run from the right, and the window's controls mirror
};
const LanguageInfo &info(Language language);
// The language of a code ("en", "EN"), none for a code that is not one of the table's.
std::optional<Language> languageOfCode(std::string_view code);
// Every language's code, in the list's order, a space between them: "it en ...".
std::string languageCodes();

// The language of what shown() and spoken() return; Italian until set.
void setLanguage(Language language);
Language language();

// The shown text of an identifier (UTF-8), in the language set, or in a given one; the Italian
// one where that language lacks it.
const char *shown(TextId id);
const char *shown(Language language, TextId id);
// The same in a given language, nullptr where that language lacks it.
const char *shownIn(Language language, TextId id);
// The spoken form and its clip name, nullptr for a text that is never spoken.
const char *spoken(TextId id);
// The spoken form in a given language, the Italian one where that language lacks it.
const char *spokenIn(Language language, TextId id);
const char *clip(TextId id);

// A counted text in the language set, or in a given one: the plural form for n by that language's
// rules, n written in digits. Spoken, the digits are what the voice says as words.
std::string shownCounted(TextId id, int n);
std::string shownCountedIn(Language language, TextId id, int n);
std::string spokenCounted(TextId id, int n);
std::string spokenCountedIn(Language language, TextId id, int n);
// Whether an id's text is counted (has %n and plural forms).
bool isCounted(TextId id);

// The source table, in the order of TextId, every id once. Its words are Italian; the other
// languages' words are read through shownIn() and spokenIn().
std::span<const Text> allTexts();

// Where the words of the languages come from: the catalogues, read above this library (it includes
// no Qt), which installs one. Without one, every language is the Italian source.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of a source text in its context ("shown", "spoken"; comment: the clip of a
    // spoken text), none where the language's catalogue lacks it. n >= 0: a counted text's plural
    // form for n, with %n still in it.
    virtual std::optional<std::string> translate(Language language, const char *context, const char *source,
                                                 const char *comment, int n) = 0;
};
void setCatalogue(Catalogue *catalogue);

}  // namespace levels
