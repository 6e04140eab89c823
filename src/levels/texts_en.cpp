// The English column of the text table.

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Holds the English wording of the game as constants, one row per text id, and hands the finished
// table out as a single object. Phrases that several rows share come first as named strings or
// macros, then the table pairs an id with its written form and, where the voice needs one, a
// spoken form. A compile-time check on the order of the ids stands between the table and the
// object, so a misplaced row stops the build. This first string fills both InstructionsFirst and
// InstructionsFirstAgain; a change to it usually needs the same change in spokenFirst, which is
// separate.
constexpr const char *instructionsFirst =
    "Show Arci the puppy the way out of the maze: he cannot find it! Grab the little hand with the mouse "
    "and take it to the exit! If you bump into the walls too often, Brumilla will run out of patience!";
// The voice reads the names as an Italian would say them.
constexpr const char *spokenFirst =
    "Show Archie the puppy the way out of the maze: he cannot find it! Grab the little hand with the mouse, "
    "and take it to the exit! If you bump into the walls too often, Broomilla will run out of patience!";
// Written form shared by MustTurn, MustTurnSeven and MustTurnTrailing, so one edit here changes
// the three rows together. The ids stay separate in the table, so giving one of them its own
// wording only takes a different string in that row. The spoken form is not shared: it is typed
// out in each of the three rows with a capital Y, and has to be edited there as well.
constexpr const char *mustTurn = "you must turn here!";

// Builds the whole sentence at compile time by joining adjacent string literals, so n has to be a
// quoted literal: PRAISE("10") ends in "with only 10 turns!", while a bare 10 or a variable would
// not compile. A macro is used because a const char * field needs one finished literal and a
// pointer parameter cannot be joined to others. Each backslash must stay the last character on its
// line, or the macro ends there. PraiseAnyMaze repeats this wording with %1 in place of the
// number, so a change here has to be made there too.
#define PRAISE(n)                                                                                    \
    "WELL DONE! Now take the same path by clicking the FORWARD button. To change direction, choose " \
    "which way to turn, then press the TURN button. You can do the whole path with only " n " turns!"
// The voice's version of PRAISE, used beside it in the same row. It takes the number as a word, so
// PRAISE("16") goes with SPOKEN_PRAISE("sixteen"); nothing ties the two arguments together, and
// changing one means changing the other by hand. The button names lose their capitals and extra
// commas mark the pauses. The spoken half of PraiseAnyMaze is the same sentence cut off after
// "with only", with PraiseAnyMazeEnd supplying "turns!", which leaves room for a number between
// them. Macros ignore namespaces, hence the #undef of both right after the table.
#define SPOKEN_PRAISE(n)                                                                              \
    "Well done! Now take the same path, by clicking the Forward button. To change direction, choose " \
    "which way to turn, and then press the Turn button. You can do the whole path with only " n " turns!"

// Rows must follow the order of the ids, so a new text goes at its id's place and not at the end.
// After the id come the written form and the spoken one; nullptr in third place means the row
// gives no separate spoken wording. Spoken forms respell names and symbols by sound, as in Gigia
// to Jeeja or OK to okay. Placeholders such as %1 change meaning from row to row: in FileWhere %2
// is a line, in PrintTarget a count of turns. Limits like 47 lines or 64 KB are plain words here
// and do not follow a change elsewhere.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst, instructionsFirst, spokenFirst, nullptr},
    Text{TextId::InstructionsFirstAgain, instructionsFirst, spokenFirst, nullptr},
    Text{TextId::InstructionsSecond,
         "Show Tappo the rabbit the way out of the maze: he cannot find it! Grab the little hand with the "
         "mouse and take it to the exit!",
         "Show Tappo the rabbit the way out of the maze: he cannot find it! Grab the little hand with the "
         "mouse, and take it to the exit!",
         nullptr},
    Text{TextId::InstructionsThird,
         "Show Gigia the turtle the way out of the maze: she cannot find it! Grab the little hand with the "
         "mouse and take it to the exit! If you bump into the walls too often, Brumilla will run out of patience!",
         "Show Jeeja the turtle the way out of the maze: she cannot find it! Grab the little hand with the "
         "mouse, and take it to the exit! If you bump into the walls too often, Broomilla will run out of patience!",
         nullptr},
    Text{TextId::PraiseFirst, PRAISE("10"), SPOKEN_PRAISE("ten"), nullptr},
    Text{TextId::PraiseSecond, PRAISE("11"), SPOKEN_PRAISE("eleven"), nullptr},
    Text{TextId::PraiseThird, PRAISE("16"), SPOKEN_PRAISE("sixteen"), nullptr},
    Text{TextId::WallBurnt, "BRRRR! you got burnt!", "Ouch! You got burnt!", nullptr},
    Text{TextId::OffBoard, "Stay on the board!", "Stay on the board!", nullptr},
    Text{TextId::MustTurn, mustTurn, "You must turn here!", nullptr},
    Text{TextId::MustTurnSeven, mustTurn, "You must turn here!", nullptr},
    Text{TextId::MustTurnTrailing, mustTurn, "You must turn here!", nullptr},
    Text{TextId::ResultPraised, "THANK YOU!! YOU DID GREAT!! PRESS RESTART TO PLAY WITH ME AGAIN",
         "Thank you! You did great! Press Restart to play with me again.", nullptr},
    Text{TextId::ResultTryFewer, "THANK YOU!! PRESS RESTART TO PLAY WITH ME AGAIN, MAYBE WITH FEWER TURNS!",
         "Thank you! Press Restart to play with me again. Maybe with fewer turns!", nullptr},
    Text{TextId::LevelFirst, "First maze", "First maze", nullptr},
    Text{TextId::LevelSecond, "Second maze", "Second maze", nullptr},
    Text{TextId::LevelThird, "Third maze", "Third maze", nullptr},
    Text{TextId::CaptionFirst, "First maze of GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Second maze of GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Third maze of GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "RESTART", nullptr, nullptr},
    Text{TextId::Quit, "EXIT", nullptr, nullptr},
    Text{TextId::Forward, "FORWARD", nullptr, nullptr},
    Text{TextId::Turn, "TURN", nullptr, nullptr},
    Text{TextId::PatienceMeter, "BRUMILLA'S PATIENCE", nullptr, nullptr},
    Text{TextId::CounterCaption, "This is turn number", "This is turn number", nullptr},
    Text{TextId::RotationPanel, "Choose the way to turn", nullptr, nullptr},
    Text{TextId::PanelHint, "Then press the button", nullptr, nullptr},
    Text{TextId::Clockwise, " - (right)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (left)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Find out more on the website", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "GIROSFERA's mazes", nullptr, nullptr},
    Text{TextId::CaptionBy, " - by ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla and her friends", nullptr, nullptr},
    Text{TextId::OpensLevel, "Opens the %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Starts this maze again from the beginning", nullptr, nullptr},
    Text{TextId::QuitDescription, "Closes the game", nullptr, nullptr},
    Text{TextId::ForwardDescription, "The turtle takes one step forward", nullptr, nullptr},
    Text{TextId::PanelDescription, "The way TURN turns the turtle", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Clockwise", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "TURN turns the turtle clockwise", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Anticlockwise", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "TURN turns the turtle anticlockwise", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Clockwise arrow", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Clockwise is chosen", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Anticlockwise arrow", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Anticlockwise is chosen", nullptr, nullptr},
    Text{TextId::TurnDescription, "The turtle makes a quarter turn the chosen way", nullptr, nullptr},
    Text{TextId::TitleDescription, "What to do now", nullptr, nullptr},
    Text{TextId::SiteDescription, "Opens the website in the browser", nullptr, nullptr},
    Text{TextId::CounterDescription, "How many times you pressed TURN", nullptr, nullptr},
    Text{TextId::SadFaceName, "Sad face", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "Brumilla has run out of patience", nullptr, nullptr},
    Text{TextId::MeterName, "Brumilla's patience", nullptr, nullptr},
    Text{TextId::MeterDescription, "The green bar gets shorter each time the little hand touches a wall", nullptr, nullptr},
    Text{TextId::MeterFrameName, "Patience frame", nullptr, nullptr},
    Text{TextId::BoardName, "Maze board", nullptr, nullptr},
    Text{TextId::BoardDescription, "Take the little hand from the animal to the exit without touching the walls", nullptr, nullptr},
    Text{TextId::HandName, "Little hand with a pencil", nullptr, nullptr},
    Text{TextId::HandDescription, "Hold it with the mouse button and take it to the exit", nullptr, nullptr},
    Text{TextId::SmileName, "Smiling face", nullptr, nullptr},
    Text{TextId::SmileDescription, "The little hand has found the exit", nullptr, nullptr},
    Text{TextId::AnimalDog, "The puppy", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "The rabbit", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "The turtle", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Jumps onto the exit when the turtle gets there", nullptr, nullptr},
    Text{TextId::ExitName, "Maze exit", nullptr, nullptr},
    Text{TextId::ExitDescription, "Bring the little hand here", nullptr, nullptr},
    Text{TextId::MarkerUp, "Turtle facing up", nullptr, nullptr},
    Text{TextId::MarkerDown, "Turtle facing down", nullptr, nullptr},
    Text{TextId::MarkerRight, "Turtle facing right", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Turtle facing left", nullptr, nullptr},
    Text{TextId::MarkerDescription, "FORWARD moves it one step this way", nullptr, nullptr},
    Text{TextId::WallName, "Wall %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Do not touch it with the little hand", nullptr, nullptr},
    Text{TextId::FullScreenName, "Full screen", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Makes the game fill the whole screen, or smaller again", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Voice and sounds (M key)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Sound on", nullptr, nullptr},
    Text{TextId::SoundOffName, "Sound off", nullptr, nullptr},
    Text{TextId::SoundDescription, "Turns the voice and the sounds on and off; the M key too", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Usage: labirinti [--fullscreen] [--livello N | --labirinto N|FILE] [--lingua CODE]\n"
         "       labirinti --stampa N|FILE PAGE.pdf\n"
         "       labirinti --esporta N FILE.txt\n"
         "       labirinti --help | --version\n"
         "Mazes for young children: trace the way out, then steer the turtle along it.\n"
         "\n"
         "Options:\n"
         "  -h, --help       Shows this help and ends.\n"
         "  -v, --version    Shows the version and ends.\n"
         "  --fullscreen     Starts in full screen.\n"
         "  --programma      Starts in the plan mode: cards first, then the turtle follows them.\n"
         "  --livello N      Opens maze N first (%1 to %2).\n"
         "  --lingua CODE    Starts in this language: %4.\n"
         "  --labirinto N|FILE\n"
         "                   Opens maze N first (1 to 999999), or a teacher's file.\n"
         "  --stampa N|FILE PAGE.pdf\n"
         "                   Writes the maze on an A4 page to print, and ends.\n"
         "  --esporta N FILE.txt\n"
         "                   Writes the new maze N as a teacher's file, and ends.\n"
         "\n"
         "Keys:\n"
         "  arrows           Carry the hand, 4 pixels a press; held down, they repeat.\n"
         "  Space, Enter     Let the hand go where it is.\n"
         "  Up               In the second part: AVANZA (forward).\n"
         "  Left, Right      In the second part: a quarter turn anticlockwise, clockwise (RUOTA).\n"
         "  F11              Full screen on and off.\n"
         "  Esc              Leave full screen.\n"
         "  M                Voice and sounds off and on.\n"
         "\n"
         "Environment:\n"
         "  LABIRINTI_SOUND=0  Starts with the sound off.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: unknown option '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: unexpected argument '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel, "labirinti: --livello needs the number of a maze: %1 to %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: there is no maze '%3': choose %1 to %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 takes no value.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: there is no display to show the game on (is DISPLAY set?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "You can play with the keys too! The arrows move the little hand, Enter lets it go. Then the up "
         "arrow is FORWARD, and the left and right arrows turn.",
         "You can play with the keys too! The arrows move the little hand, and the Enter key lets it go. "
         "Then, the up arrow is forward, and the left and right arrows turn.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Language", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Chooses the language of the words and of the voice", nullptr, nullptr},
    Text{TextId::LanguageName, "English", "English", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: there is no language '%3': choose one of %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Maze %1 of GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Maze %1", nullptr, nullptr},
    Text{TextId::PraiseAnyMaze,
         "WELL DONE! Now take the same path by clicking the FORWARD button. To change direction, choose "
         "which way to turn, then press the TURN button. You can do the whole path with only %1 turns!",
         "Well done! Now take the same path, by clicking the Forward button. To change direction, choose "
         "which way to turn, and then press the Turn button. You can do the whole path with only", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "turns!", "turns!", nullptr},
    Text{TextId::NextMaze, "A new maze", "A new maze", nullptr},
    Text{TextId::NextMazeDescription, "Opens the next maze", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1: line %2, column %3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular, "this is not a text file, but a folder, a fifo or a device.", nullptr, nullptr},
    Text{TextId::FileTooBig, "the file is too big: 64 KB at most.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "cannot read the file.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "character not allowed in a square: use a space, or T for the start.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "after the drawing of 47 lines, only empty lines or comments with # may follow.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "the drawing is incomplete: it needs 47 lines, from the frame at the top to the one at the bottom.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid, "a wall outside the grid: the drawing has 37 columns at most.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree,
         "no wall may stand here: it is the place of the animal, of the little hand or of the exit.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls, "too many walls: at most 19 straight pieces inside the frame.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "the start is missing: write T in the bottom right square, line 44 and column 34 of the drawing.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "the start T goes in the bottom right square, line 44 and column 34 of the drawing.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "the exit is missing: write U in place of the left border on lines 38, 40 and 42 of the drawing.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "the turtle cannot get from the start to the exit.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "the line says %4 turns, but the shortest path has %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine,
         "after “rotazioni:” there must be a number, for example “rotazioni: 12”.", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Maze %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "The way out takes %2 turns.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze, "labirinti: there is no maze '%3': choose a number from 1 to 999999, or a file.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: cannot write '%3': %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput, "labirinti: --stampa and --esporta also need the name of the file to write.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated, "labirinti: --esporta needs the number of a new maze, 4 to 999999: not '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "the file has no name", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "its folder is not there", nullptr, nullptr},
    Text{TextId::WriteLink, "a symbolic link stands in its place", nullptr, nullptr},
    Text{TextId::WriteFifo, "a fifo stands in its place", nullptr, nullptr},
    Text{TextId::WriteFolder, "a folder stands in its place", nullptr, nullptr},
    Text{TextId::WriteDevice, "a device stands in its place", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "writing there is not allowed", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "the disk is full", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Leave full screen", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "It has already found the exit: now steer the turtle with FORWARD and TURN", nullptr, nullptr},
    Text{TextId::HandPickUp, "Grab the little hand", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "%1 steps from the exit in a straight line: FORWARD moves it one step this way", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "One step from the exit in a straight line: FORWARD moves it one step this way", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Take the little hand all the way to the exit, without touching the walls!", "Take the little hand all the way to the exit, without touching the walls!", nullptr},
    Text{TextId::GuideStartDog, "Now guide the puppy: press Forward!", "Now guide the puppy: press Forward!", nullptr},
    Text{TextId::GuideStartRabbit, "Now guide the rabbit: press Forward!", "Now guide the rabbit: press Forward!", nullptr},
    Text{TextId::GuideStartTurtle, "Now guide the turtle: press Forward!", "Now guide the turtle: press Forward!", nullptr},
    Text{TextId::GuideTurn, "To turn, choose the way up here, then press Turn!", "To turn, choose the way up here, then press Turn!", nullptr},
    Text{TextId::GuideRemindForward, "Press Forward!", "Press Forward!", nullptr},
    Text{TextId::GuideRemindTurn, "Choose the way and press Turn!", "Choose the way and press Turn!", nullptr},
    Text{TextId::GuidePressOk, "Press OK!", "Press okay!", nullptr},
    Text{TextId::SaysForward, "Forward: one step ahead.", "Forward: one step ahead.", nullptr},
    Text{TextId::SaysTurn, "Turn: turns the way you chose.", "Turn: turns the way you chose.", nullptr},
    Text{TextId::SaysClockwise, "Clockwise: turns like the hands of a clock.", "Clockwise: turns like the hands of a clock.", nullptr},
    Text{TextId::SaysCounterClockwise, "Anticlockwise: turns the other way from the hands of a clock.", "Anticlockwise: turns the other way from the hands of a clock.", nullptr},
    Text{TextId::SaysReset, "Restart: begins all over again.", "Restart: begins all over again.", nullptr},
    Text{TextId::SaysQuit, "Exit: closes the game.", "Exit: closes the game.", nullptr},
    Text{TextId::SaysLevel, "Play this maze.", "Play this maze.", nullptr},
    Text{TextId::SaysFullScreen, "Full screen: makes the game bigger, or smaller.", "Full screen: makes the game bigger, or smaller.", nullptr},
    Text{TextId::SaysSound, "Sound: turns the voice on and off.", "Sound: turns the voice on and off.", nullptr},
    Text{TextId::SaysSite, "The game's website, for grown-ups.", "The game's website, for grown-ups.", nullptr},
    Text{TextId::SaysWatch, "Watch: the turtle shows you the way with the fewest turns.", "Watch: the turtle shows you the way with the fewest turns.", nullptr},
    Text{TextId::NameForward, "Forward", "Forward", nullptr},
    Text{TextId::NameTurn, "Turn", "Turn", nullptr},
    Text{TextId::NameClockwise, "Clockwise", "Clockwise", nullptr},
    Text{TextId::NameCounterClockwise, "Anticlockwise", "Anticlockwise", nullptr},
    Text{TextId::NameReset, "Restart", "Restart", nullptr},
    Text{TextId::NameQuit, "Exit", "Exit", nullptr},
    Text{TextId::NameFullScreen, "Full screen", "Full screen", nullptr},
    Text{TextId::NameSound, "Sound", "Sound", nullptr},
    Text{TextId::EndPraisedBefore, "Well done!", "Well done!", nullptr},
    Text{TextId::EndPraisedAfter, "turns: the very fewest!", "turns: the very fewest!", nullptr},
    Text{TextId::EndFewerUsed, "You used", "You used", nullptr},
    Text{TextId::EndFewerCan, "turns. It can be done with", "turns. It can be done with", nullptr},
    Text{TextId::EndBumpedCan, "turns, but the turtle bumped into a wall. Without a bump it takes", "turns, but the turtle bumped into a wall. Without a bump it takes", nullptr},
    Text{TextId::EndFewerWatch, "Watch how!", "Watch how!", nullptr},
    Text{TextId::PatienceTired, "Brumilla is tired: go slowly, gently.", "Broomilla is tired: go slowly, gently.", nullptr},
    Text{TextId::ProgramOneStep, "one step", "one step", nullptr},
    Text{TextId::ProgramSteps, "steps", "steps", nullptr},
    Text{TextId::ProgramClockwise, "turn right", "turn right", nullptr},
    Text{TextId::ProgramCounterClockwise, "turn left", "turn left", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Watch", nullptr, nullptr},
    Text{TextId::ProgramName, "Your program", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Click it to hear it", nullptr, nullptr},
    Text{TextId::TallyName, "Your turns, and the fewest possible", nullptr, nullptr},
    Text{TextId::StarName, "Star", nullptr, nullptr},
    // The plan mode.
    Text{TextId::PlanName, "Program", nullptr, nullptr},
    Text{TextId::SaysPlan, "Program: first line up the cards, then the turtle follows them.", "Program: first line up the cards, then the turtle follows them.", nullptr},
    Text{TextId::PlanInstructions, "Line up the cards to take the turtle to the exit, then press Go!", "Line up the cards to take the turtle to the exit, then press Go!", nullptr},
    Text{TextId::PlanGo, "Go!", nullptr, nullptr},
    Text{TextId::PlanStop, "Halt", nullptr, nullptr},
    Text{TextId::PlanStep, "Step", nullptr, nullptr},
    Text{TextId::PlanDelete, "Remove", nullptr, nullptr},
    Text{TextId::PlanUndo, "Undo", nullptr, nullptr},
    Text{TextId::PlanLeave, "Play", nullptr, nullptr},
    Text{TextId::PlanWallMet, "This card takes the turtle into a wall: change it!", "This card takes the turtle into a wall: change it!", nullptr},
    Text{TextId::PlanGuideRemind, "When the cards are ready, press Go!", "When the cards are ready, press Go!", nullptr},
    Text{TextId::PlanForwardCard, "Forward", nullptr, nullptr},
    Text{TextId::PlanLeftCard, "Turn left", nullptr, nullptr},
    Text{TextId::PlanRightCard, "Turn right", nullptr, nullptr},
    Text{TextId::PlanBestName, "The best program", nullptr, nullptr},
};

#undef PRAISE
#undef SPOKEN_PRAISE

// Evaluated while compiling, which is why rows is constexpr and why the check comes after the
// complete array. A row put in the wrong place or an id listed twice, for example Quit moved above
// Reset, stops the build with this message instead of leaving a wrong table to be found while the
// game runs. When it fires, move the row to where its id stands in TextId; do not reorder the ids
// to suit the table.
static_assert(inTextOrder(rows, false), "the English column lists its ids once, in order");

}  // namespace

// Stands outside the unnamed namespace because it is what the rest of the program uses, while rows
// and the shared strings stay private to this source file. A const object at namespace scope is
// private too unless an earlier declaration makes it extern, so the include above matters for
// linking as well as for the types. The rows have static storage and the literals they point to
// last as long as the program. The name "English" also appears in the LanguageName row, so both
// places need the same spelling.
const TextColumn english{{"en", "en", "English"}, rows};

}  // namespace levels
