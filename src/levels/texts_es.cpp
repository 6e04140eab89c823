// The Spanish column of the text table.
// The voice says the names as an Italian would ("Archi", "Yiya", "Brumila").

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Holds the Spanish wording as one constant table, checks the order of its ids while compiling and
// hands it out as one object. Sentences are written out in full in each row, so InstructionsFirst
// and InstructionsFirstAgain, like the three praises, must be edited together. Spoken forms write
// numbers as words, such as 16 as "dieciséis". Button names quoted in sentences, such as AVANZAR
// and GIRAR, have to match the Forward and Turn rows. In the spoken PraiseAnyMaze the "¡" opened
// before "Puedes" is closed only in PraiseAnyMazeEnd. The word "rotazioni:" stays untranslated
// because it is what the teacher's file must contain.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst,
         "¡Enseña el camino al perrito Arci, que no sabe salir del laberinto! Agarra la manita con el ratón y "
         "ve hasta la salida. ¡Si chocas demasiadas veces, a Brumilla se le acabará la paciencia!",
         "¡Enseña el camino al perrito Archi, que no sabe salir del laberinto! Agarra la manita con el ratón, "
         "y ve hasta la salida. ¡Si chocas demasiadas veces, a Brumila se le acabará la paciencia!", nullptr},
    Text{TextId::InstructionsFirstAgain,
         "¡Enseña el camino al perrito Arci, que no sabe salir del laberinto! Agarra la manita con el ratón y "
         "ve hasta la salida. ¡Si chocas demasiadas veces, a Brumilla se le acabará la paciencia!",
         "¡Enseña el camino al perrito Archi, que no sabe salir del laberinto! Agarra la manita con el ratón, "
         "y ve hasta la salida. ¡Si chocas demasiadas veces, a Brumila se le acabará la paciencia!", nullptr},
    Text{TextId::InstructionsSecond,
         "¡Enseña el camino al conejo Tappo, que no sabe salir del laberinto! Agarra la manita con el ratón y "
         "ve hasta la salida.",
         "¡Enseña el camino al conejo Tapo, que no sabe salir del laberinto! Agarra la manita con el ratón, y "
         "ve hasta la salida.", nullptr},
    Text{TextId::InstructionsThird,
         "¡Enseña el camino a la tortuga Gigia, que no sabe salir del laberinto! Agarra la manita con el "
         "ratón y ve hasta la salida. ¡Si chocas demasiadas veces, a Brumilla se le acabará la paciencia!",
         "¡Enseña el camino a la tortuga Yiya, que no sabe salir del laberinto! Agarra la manita con el "
         "ratón, y ve hasta la salida. ¡Si chocas demasiadas veces, a Brumila se le acabará la paciencia!", nullptr},
    Text{TextId::PraiseFirst,
         "¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige "
         "el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo 10 giros!",
         "¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, "
         "elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo diez "
         "giros!", nullptr},
    Text{TextId::PraiseSecond,
         "¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige "
         "el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo 11 giros!",
         "¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, "
         "elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo once "
         "giros!", nullptr},
    Text{TextId::PraiseThird,
         "¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige "
         "el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo 16 giros!",
         "¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, "
         "elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo "
         "dieciséis giros!", nullptr},
    Text{TextId::WallBurnt, "¡BRRRR! ¡te has quemado!", "¡Ay! ¡Te has quemado!", nullptr},
    Text{TextId::OffBoard, "¡No salgas de la pizarra!", "¡No salgas de la pizarra!", nullptr},
    Text{TextId::MustTurn, "¡aquí tienes que girar!", "¡Aquí tienes que girar!", nullptr},
    Text{TextId::MustTurnSeven, "¡aquí tienes que girar!", "¡Aquí tienes que girar!", nullptr},
    Text{TextId::MustTurnTrailing, "¡aquí tienes que girar!", "¡Aquí tienes que girar!", nullptr},
    Text{TextId::ResultPraised,
         "¡¡GRACIAS!! ¡¡LO HAS HECHO GENIAL!! PULSA REINICIAR PARA JUGAR OTRA VEZ CONMIGO",
         "¡Gracias! ¡Lo has hecho genial! Pulsa Reiniciar para jugar otra vez conmigo.", nullptr},
    Text{TextId::ResultTryFewer,
         "¡¡GRACIAS!! PULSA REINICIAR PARA JUGAR OTRA VEZ CONMIGO, ¡QUIZÁS CON MENOS GIROS!",
         "¡Gracias! Pulsa Reiniciar para jugar otra vez conmigo. ¡Quizás con menos giros!", nullptr},
    Text{TextId::LevelFirst, "Primer laberinto", "Primer laberinto", nullptr},
    Text{TextId::LevelSecond, "Segundo laberinto", "Segundo laberinto", nullptr},
    Text{TextId::LevelThird, "Tercer laberinto", "Tercer laberinto", nullptr},
    Text{TextId::CaptionFirst, "Primer laberinto de GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Segundo laberinto de GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Tercer laberinto de GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "REINICIAR", nullptr, nullptr},
    Text{TextId::Quit, "SALIR", nullptr, nullptr},
    Text{TextId::Forward, "AVANZAR", nullptr, nullptr},
    Text{TextId::Turn, "GIRAR", nullptr, nullptr},
    Text{TextId::PatienceMeter, "PACIENCIA DE BRUMILLA", nullptr, nullptr},
    Text{TextId::CounterCaption, "Vas por el giro número", "Vas por el giro número", nullptr},
    Text{TextId::RotationPanel, "Elige el sentido del giro", nullptr, nullptr},
    Text{TextId::PanelHint, "Luego pulsa el botón", nullptr, nullptr},
    Text{TextId::Clockwise, " - (horario)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (contrario)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Toda la información en la web", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "Laberintos de GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - de ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla y sus amigos", nullptr, nullptr},
    Text{TextId::OpensLevel, "Abre el %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Empieza este laberinto desde el principio", nullptr, nullptr},
    Text{TextId::QuitDescription, "Cierra el juego", nullptr, nullptr},
    Text{TextId::ForwardDescription, "La tortuga da un paso adelante", nullptr, nullptr},
    Text{TextId::PanelDescription, "El sentido en que GIRAR gira la tortuga", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Sentido horario", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "GIRAR gira la tortuga en sentido horario", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Sentido antihorario", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "GIRAR gira la tortuga en sentido antihorario", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Flecha horaria", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Está elegido el sentido horario", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Flecha antihoraria", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Está elegido el sentido antihorario", nullptr, nullptr},
    Text{TextId::TurnDescription, "La tortuga gira un cuarto de vuelta en el sentido elegido", nullptr, nullptr},
    Text{TextId::TitleDescription, "Qué hacer ahora", nullptr, nullptr},
    Text{TextId::SiteDescription, "Abre la web en el navegador", nullptr, nullptr},
    Text{TextId::CounterDescription, "Cuántas veces has pulsado GIRAR", nullptr, nullptr},
    Text{TextId::SadFaceName, "Carita triste", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "A Brumilla se le acabó la paciencia", nullptr, nullptr},
    Text{TextId::MeterName, "Paciencia de Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription,
         "La barra verde se acorta cada vez que la manita toca una pared",
         nullptr, nullptr},
    Text{TextId::MeterFrameName, "Marco de la paciencia", nullptr, nullptr},
    Text{TextId::BoardName, "Pizarra del laberinto", nullptr, nullptr},
    Text{TextId::BoardDescription,
         "Lleva la manita desde el animal hasta la salida sin tocar las paredes",
         nullptr, nullptr},
    Text{TextId::HandName, "Manita con el lápiz", nullptr, nullptr},
    Text{TextId::HandDescription, "Mantenla pulsada con el ratón y llévala hasta la salida", nullptr, nullptr},
    Text{TextId::SmileName, "Carita sonriente", nullptr, nullptr},
    Text{TextId::SmileDescription, "La manita ha encontrado la salida", nullptr, nullptr},
    Text{TextId::AnimalDog, "El perrito", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "El conejo", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "La tortuga", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Salta a la salida cuando la tortuga llega", nullptr, nullptr},
    Text{TextId::ExitName, "Salida del laberinto", nullptr, nullptr},
    Text{TextId::ExitDescription, "Trae aquí la manita", nullptr, nullptr},
    Text{TextId::MarkerUp, "Tortuga mirando hacia arriba", nullptr, nullptr},
    Text{TextId::MarkerDown, "Tortuga mirando hacia abajo", nullptr, nullptr},
    Text{TextId::MarkerRight, "Tortuga mirando a la derecha", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Tortuga mirando a la izquierda", nullptr, nullptr},
    Text{TextId::MarkerDescription, "AVANZAR la mueve un paso en esta dirección", nullptr, nullptr},
    Text{TextId::WallName, "Pared %1", nullptr, nullptr},
    Text{TextId::WallDescription, "No la toques con la manita", nullptr, nullptr},
    Text{TextId::FullScreenName, "Pantalla completa", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Agranda el juego a toda la pantalla, o lo vuelve a achicar", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Voz y sonidos (tecla M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Sonido encendido", nullptr, nullptr},
    Text{TextId::SoundOffName, "Sonido apagado", nullptr, nullptr},
    Text{TextId::SoundDescription, "Enciende y apaga la voz y los sonidos; también la tecla M", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Uso: labirinti [--fullscreen] [--livello N] [--lingua CÓDIGO]\nLaberintos para niños pequeños: "
         "traza el camino de salida y luego guía a la tortuga.\n\nOpciones:\n  -h, --help       Muestra esta "
         "ayuda y termina.\n  -v, --version    Muestra la versión y termina.\n  --fullscreen     Empieza a "
         "pantalla completa.\n  --livello N      Abre primero el laberinto N (de %1 a %2).\n  --lingua CÓDIGO "
         " Empieza en este idioma: %4.\n\nEntorno:\n  LABIRINTI_SOUND=0  Empieza con el sonido apagado.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: opción desconocida '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: argumento inesperado '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel,
         "labirinti: --livello necesita el número de un laberinto: de %1 a %2.",
         nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: no hay ningún laberinto '%3': elige de %1 a %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 no admite un valor.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: no hay ninguna pantalla donde mostrar el juego (¿está definido DISPLAY?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "¡También puedes jugar con las teclas! Las flechas mueven la manita, Intro la suelta. Luego la "
         "flecha hacia arriba es AVANZAR, y las flechas a la izquierda y a la derecha hacen girar.",
         "¡También puedes jugar con las teclas! Las flechas mueven la manita, y la tecla Intro la suelta. "
         "Luego, la flecha hacia arriba es avanzar, y las flechas a la izquierda y a la derecha hacen girar.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Idioma", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Elige el idioma de los textos y de la voz", nullptr, nullptr},
    Text{TextId::LanguageName, "Español", "Español", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti: no hay ningún idioma '%3': elige entre %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Laberinto %1 de GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Laberinto %1", nullptr, nullptr},
    // The voice says "giros!" alone too briefly to be heard: the end of the praise asks for a try.
    Text{TextId::PraiseAnyMaze,
         "¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, "
         "elige el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo %1 "
         "giros! ¡Inténtalo!",
         "¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, "
         "elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "giros! ¡Inténtalo!", "giros! ¡Inténtalo!", nullptr},
    Text{TextId::NextMaze, "Un laberinto nuevo", "Un laberinto nuevo", nullptr},
    Text{TextId::NextMazeDescription, "Abre el siguiente laberinto", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1: línea %2, columna %3: ", nullptr, nullptr},
    Text{TextId::FileNotRegular,
         "no es un archivo de texto, sino una carpeta, una fifo o un dispositivo.", nullptr, nullptr},
    Text{TextId::FileTooBig, "el archivo es demasiado grande: como máximo 64 KB.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "no se puede leer el archivo.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "carácter no válido en una casilla: usa un espacio, o T para el punto de partida.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "después del dibujo, de 47 líneas, solo pueden venir líneas vacías o comentarios con #.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "el dibujo está incompleto: hacen falta 47 líneas, desde el marco de arriba hasta el de abajo.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid,
         "una pared fuera de la cuadrícula: el dibujo tiene como máximo 37 columnas.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree,
         "aquí no puede haber una pared: es el sitio del animal, de la manita o de la salida.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls,
         "demasiadas paredes: como máximo 19 tramos rectos dentro del marco.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "falta el punto de partida: escribe T en la casilla de abajo a la derecha, línea 44 y columna 34 "
         "del dibujo.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "el punto de partida T va en la casilla de abajo a la derecha, línea 44 y columna 34 del dibujo.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "falta la salida: escribe U en lugar del borde izquierdo en las líneas 38, 40 y 42 del dibujo.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "la tortuga no puede llegar del punto de partida a la salida.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "la línea dice %4 giros, pero el camino más corto tiene %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine,
         "después de «rotazioni:» tiene que ir un número, por ejemplo «rotazioni: 12».", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Laberinto %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "Se sale con %2 giros.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze,
         "labirinti: no hay ningún laberinto '%3': elige un número de 1 a 999999 o un archivo.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: no se puede escribir '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput,
         "labirinti: --stampa y --esporta necesitan también el nombre del archivo que escribir.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated,
         "labirinti: --esporta necesita el número de un laberinto nuevo, de 4 a 999999: no '%3'.", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Salir de la pantalla completa", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "Ya ha encontrado la salida: ahora guía a la tortuga con AVANZAR y GIRAR", nullptr, nullptr},
    Text{TextId::HandPickUp, "Agarra la manita", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "A %1 pasos de la salida en línea recta: AVANZAR la mueve un paso en esta dirección", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "A un paso de la salida en línea recta: AVANZAR la mueve un paso en esta dirección", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "¡Lleva la manita hasta la salida, sin tocar las paredes!", "¡Lleva la manita hasta la salida, sin tocar las paredes!", nullptr},
    Text{TextId::GuideStartDog, "Ahora guía al perrito: ¡pulsa Avanzar!", "Ahora guía al perrito: ¡pulsa Avanzar!", nullptr},
    Text{TextId::GuideStartRabbit, "Ahora guía al conejo: ¡pulsa Avanzar!", "Ahora guía al conejo: ¡pulsa Avanzar!", nullptr},
    Text{TextId::GuideStartTurtle, "Ahora guía a la tortuga: ¡pulsa Avanzar!", "Ahora guía a la tortuga: ¡pulsa Avanzar!", nullptr},
    Text{TextId::GuideTurn, "Para girar, elige el sentido aquí arriba, ¡y luego pulsa Girar!", "Para girar, elige el sentido aquí arriba, ¡y luego pulsa Girar!", nullptr},
    Text{TextId::GuideRemindForward, "¡Pulsa Avanzar!", "¡Pulsa Avanzar!", nullptr},
    Text{TextId::GuideRemindTurn, "¡Elige el sentido y pulsa Girar!", "¡Elige el sentido y pulsa Girar!", nullptr},
    Text{TextId::GuidePressOk, "¡Pulsa OK!", "¡Pulsa okey!", nullptr},
    Text{TextId::SaysForward, "Avanzar: un paso adelante.", "Avanzar: un paso adelante.", nullptr},
    Text{TextId::SaysTurn, "Girar: gira en el sentido elegido.", "Girar: gira en el sentido elegido.", nullptr},
    Text{TextId::SaysClockwise, "Horario: gira como las agujas del reloj.", "Horario: gira como las agujas del reloj.", nullptr},
    Text{TextId::SaysCounterClockwise, "Antihorario: gira al revés que las agujas del reloj.", "Antihorario: gira al revés que las agujas del reloj.", nullptr},
    Text{TextId::SaysReset, "Reiniciar: empieza otra vez desde el principio.", "Reiniciar: empieza otra vez desde el principio.", nullptr},
    Text{TextId::SaysQuit, "Salir: cierra el juego.", "Salir: cierra el juego.", nullptr},
    Text{TextId::SaysLevel, "Juega a este laberinto.", "Juega a este laberinto.", nullptr},
    Text{TextId::SaysFullScreen, "Pantalla completa: hace el juego más grande, o más pequeño.", "Pantalla completa: hace el juego más grande, o más pequeño.", nullptr},
    Text{TextId::SaysSound, "Sonido: enciende y apaga la voz.", "Sonido: enciende y apaga la voz.", nullptr},
    Text{TextId::SaysSite, "La web del juego, para los mayores.", "La web del juego, para los mayores.", nullptr},
    Text{TextId::SaysWatch, "Mira: la tortuga te enseña el camino con menos giros.", "Mira: la tortuga te enseña el camino con menos giros.", nullptr},
    Text{TextId::EndPraisedBefore, "¡Genial!", "¡Genial!", nullptr},
    Text{TextId::EndPraisedAfter, "giros: ¡justo los menos posibles!", "giros: ¡justo los menos posibles!", nullptr},
    Text{TextId::EndFewerUsed, "Has usado", "Has usado", nullptr},
    Text{TextId::EndFewerCan, "giros. Se puede hacer con", "giros. Se puede hacer con", nullptr},
    Text{TextId::EndFewerWatch, "¡Mira cómo!", "¡Mira cómo!", nullptr},
    Text{TextId::PatienceTired, "Brumilla está cansada: ve despacito.", "Brumila está cansada: ve despacito.", nullptr},
    Text{TextId::ProgramOneStep, "un paso", "un paso", nullptr},
    Text{TextId::ProgramSteps, "pasos", "pasos", nullptr},
    Text{TextId::ProgramClockwise, "gira a la derecha", "gira a la derecha", nullptr},
    Text{TextId::ProgramCounterClockwise, "gira a la izquierda", "gira a la izquierda", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Mira", nullptr, nullptr},
    Text{TextId::ProgramName, "Tu programa", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Haz clic para oírlo", nullptr, nullptr},
    Text{TextId::TallyName, "Tus giros, y los menos posibles", nullptr, nullptr},
    Text{TextId::StarName, "Estrella", nullptr, nullptr},
};

// Stops the build if a row is out of order or an id is repeated. Order does not mean that the ids
// have to be consecutive: here FullScreenOnName comes straight after CommandLineNotGenerated,
// while the English table has the eight rows from WriteNoName to WriteNoRoom between them. A
// translation added later therefore goes in at its id's place, for example EndBumpedCan between
// EndFewerCan and EndFewerWatch, and not at the end of the table. The array has to be constexpr
// and complete before this line for the check to read it.
static_assert(inTextOrder(rows, false), "the Spanish column lists its ids once, in order");

}  // namespace

// The one name this source file offers to the others; the table behind it is also called rows in
// the English source, and the unnamed namespace keeps the two apart. It comes after the check, so
// the object is only ever built from a table that passed it. "Español" is repeated in the
// LanguageName row, written and spoken, so a change of spelling has to reach those places too. The
// accented letters sit directly in the literals, so the file has to be saved in the encoding the
// compiler expects.
const TextColumn spanish{{"es", "es", "Español"}, rows};

}  // namespace levels
