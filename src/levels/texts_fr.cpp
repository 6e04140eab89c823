// The French column of the text table.
// The voice reads "labyrinthe" as an English word: the spoken forms write it "labirinte".
// A no-break space stands before ! and : as French writes it. The voice says the names as an
// Italian would ("Artchi", "Djidja", "Broumila").

#include "levels/textcolumns.h"

namespace levels {
namespace {

// Pairs each text id with its French wording as shown and, in the next field, as spoken; rows
// whose two wordings agree, such as OffBoard, still write both out, and nullptr there means the
// row gives no spoken form. Markers are numbered per message, not per table: %1 is a range's lower
// end in CommandLineMissingLevel but a line's file in FileWhere, so a translation must keep its
// own row's markers. Spoken sentences with a number are cut around it: PraiseAnyMaze stops at
// "avec seulement" and PraiseAnyMazeEnd resumes with "rotations !", so for 12 the shown text reads
// "seulement 12 rotations !". Reword such pieces together.
constexpr Text rows[] = {
    Text{TextId::InstructionsFirst,
         "Montre le chemin au petit chien Arci, qui ne sait pas sortir du labyrinthe ! Attrape la petite main "
         "avec la souris et va jusqu'à la sortie ! Si tu te cognes trop souvent, Brumilla va perdre patience !",
         "Montre le chemin au petit chien Artchi, qui ne sait pas sortir du labirinte ! Attrape la petite "
         "main avec la souris, et va jusqu'à la sortie ! Si tu te cognes trop souvent, Broumila va perdre "
         "patience !", nullptr},
    Text{TextId::InstructionsFirstAgain,
         "Montre le chemin au petit chien Arci, qui ne sait pas sortir du labyrinthe ! Attrape la petite main "
         "avec la souris et va jusqu'à la sortie ! Si tu te cognes trop souvent, Brumilla va perdre patience !",
         "Montre le chemin au petit chien Artchi, qui ne sait pas sortir du labirinte ! Attrape la petite "
         "main avec la souris, et va jusqu'à la sortie ! Si tu te cognes trop souvent, Broumila va perdre "
         "patience !", nullptr},
    Text{TextId::InstructionsSecond,
         "Montre le chemin au lapin Tappo, qui ne sait pas sortir du labyrinthe ! Attrape la petite main avec "
         "la souris et va jusqu'à la sortie !",
         "Montre le chemin au lapin Tappo, qui ne sait pas sortir du labirinte ! Attrape la petite main avec "
         "la souris, et va jusqu'à la sortie !", nullptr},
    Text{TextId::InstructionsThird,
         "Montre le chemin à la tortue Gigia, qui ne sait pas sortir du labyrinthe ! Attrape la petite main "
         "avec la souris et va jusqu'à la sortie ! Si tu te cognes trop souvent, Brumilla va perdre patience !",
         "Montre le chemin à la tortue Djidja, qui ne sait pas sortir du labirinte ! Attrape la petite main "
         "avec la souris, et va jusqu'à la sortie ! Si tu te cognes trop souvent, Broumila va perdre "
         "patience !", nullptr},
    Text{TextId::PraiseFirst,
         "BRAVO ! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le "
         "chemin avec seulement 10 rotations !",
         "Bravo ! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le "
         "chemin avec seulement dix rotations !", nullptr},
    Text{TextId::PraiseSecond,
         "BRAVO ! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le "
         "chemin avec seulement 11 rotations !",
         "Bravo ! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le "
         "chemin avec seulement onze rotations !", nullptr},
    Text{TextId::PraiseThird,
         "BRAVO ! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le "
         "chemin avec seulement 16 rotations !",
         "Bravo ! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le "
         "chemin avec seulement seize rotations !", nullptr},
    Text{TextId::WallBurnt, "BRRRR ! ça brûle !", "Brruu ! Ça brûle !", nullptr},
    Text{TextId::OffBoard, "Ne sors pas du tableau !", "Ne sors pas du tableau !", nullptr},
    Text{TextId::MustTurn, "ici, tu dois tourner !", "Ici, tu dois tourner !", nullptr},
    Text{TextId::MustTurnSeven, "ici, tu dois tourner !", "Ici, tu dois tourner !", nullptr},
    Text{TextId::MustTurnTrailing, "ici, tu dois tourner !", "Ici, tu dois tourner !", nullptr},
    Text{TextId::ResultPraised,
         "MERCI !! TU AS TRÈS BIEN JOUÉ !! APPUIE SUR RECOMMENCE POUR JOUER ENCORE AVEC MOI",
         "Merci ! Tu as très bien joué ! Appuie sur Recommence pour jouer encore avec moi.", nullptr},
    Text{TextId::ResultTryFewer,
         "MERCI !! APPUIE SUR RECOMMENCE POUR JOUER ENCORE AVEC MOI, ET ESSAIE AVEC MOINS DE ROTATIONS !",
         "Merci ! Appuie sur Recommence pour jouer encore avec moi. Et essaie avec moins de rotations !", nullptr},
    Text{TextId::LevelFirst, "Labyrinthe 1", "Premier labirinte", nullptr},
    Text{TextId::LevelSecond, "Labyrinthe 2", "Deuxième labirinte", nullptr},
    Text{TextId::LevelThird, "Labyrinthe 3", "Troisième labirinte", nullptr},
    Text{TextId::CaptionFirst, "Premier labyrinthe de GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionSecond, "Deuxième labyrinthe de GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionThird, "Troisième labyrinthe de GIROSFERA", nullptr, nullptr},
    Text{TextId::Reset, "RECOMMENCE", nullptr, nullptr},
    Text{TextId::Quit, "QUITTER", nullptr, nullptr},
    Text{TextId::Forward, "AVANCE", nullptr, nullptr},
    Text{TextId::Turn, "TOURNE", nullptr, nullptr},
    Text{TextId::PatienceMeter, "PATIENCE DE BRUMILLA", nullptr, nullptr},
    Text{TextId::CounterCaption, "Tu en es à la rotation", "Tu en es à la rotation numéro", nullptr},
    Text{TextId::RotationPanel, "Choisis le sens de rotation", nullptr, nullptr},
    Text{TextId::PanelHint, "Puis appuie sur le bouton", nullptr, nullptr},
    Text{TextId::Clockwise, " - (droite)", nullptr, nullptr},
    Text{TextId::CounterClockwise, "+ (gauche)", nullptr, nullptr},
    Text{TextId::SiteCaption, "Tout savoir sur le site", nullptr, nullptr},
    Text{TextId::ApplicationTitle, "Labyrinthes de GIROSFERA", nullptr, nullptr},
    Text{TextId::CaptionBy, " - de ", nullptr, nullptr},
    Text{TextId::AuthorsCredit, "Brumilla et ses amis", nullptr, nullptr},
    Text{TextId::OpensLevel, "Ouvre le %1", nullptr, nullptr},
    Text{TextId::ResetDescription, "Recommence ce labyrinthe depuis le début", nullptr, nullptr},
    Text{TextId::QuitDescription, "Ferme le jeu", nullptr, nullptr},
    Text{TextId::ForwardDescription, "La tortue fait un pas en avant", nullptr, nullptr},
    Text{TextId::PanelDescription, "Le sens dans lequel TOURNE fait tourner la tortue", nullptr, nullptr},
    Text{TextId::ClockwiseName, "Sens horaire", nullptr, nullptr},
    Text{TextId::ClockwiseDescription, "TOURNE fait tourner la tortue dans le sens horaire", nullptr, nullptr},
    Text{TextId::CounterClockwiseName, "Sens antihoraire", nullptr, nullptr},
    Text{TextId::CounterClockwiseDescription, "TOURNE fait tourner la tortue dans le sens antihoraire", nullptr, nullptr},
    Text{TextId::ClockwiseArrowName, "Flèche horaire", nullptr, nullptr},
    Text{TextId::ClockwiseArrowDescription, "Le sens horaire est choisi", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowName, "Flèche antihoraire", nullptr, nullptr},
    Text{TextId::CounterClockwiseArrowDescription, "Le sens antihoraire est choisi", nullptr, nullptr},
    Text{TextId::TurnDescription, "La tortue fait un quart de tour dans le sens choisi", nullptr, nullptr},
    Text{TextId::TitleDescription, "Que faire maintenant", nullptr, nullptr},
    Text{TextId::SiteDescription, "Ouvre le site dans le navigateur", nullptr, nullptr},
    Text{TextId::CounterDescription, "Combien de fois tu as appuyé sur TOURNE", nullptr, nullptr},
    Text{TextId::SadFaceName, "Visage triste", nullptr, nullptr},
    Text{TextId::SadFaceDescription, "Brumilla n'a plus de patience", nullptr, nullptr},
    Text{TextId::MeterName, "Patience de Brumilla", nullptr, nullptr},
    Text{TextId::MeterDescription,
         "La barre verte raccourcit chaque fois que la petite main touche un mur",
         nullptr, nullptr},
    Text{TextId::MeterFrameName, "Cadre de la patience", nullptr, nullptr},
    Text{TextId::BoardName, "Tableau du labyrinthe", nullptr, nullptr},
    Text{TextId::BoardDescription,
         "Emmène la petite main de l'animal jusqu'à la sortie sans toucher les murs",
         nullptr, nullptr},
    Text{TextId::HandName, "Petite main avec un crayon", nullptr, nullptr},
    Text{TextId::HandDescription,
         "Garde-la appuyée avec la souris et emmène-la jusqu'à la sortie",
         nullptr, nullptr},
    Text{TextId::SmileName, "Visage souriant", nullptr, nullptr},
    Text{TextId::SmileDescription, "La petite main a trouvé la sortie", nullptr, nullptr},
    Text{TextId::AnimalDog, "Le petit chien", nullptr, nullptr},
    Text{TextId::AnimalRabbit, "Le lapin", nullptr, nullptr},
    Text{TextId::AnimalTurtle, "La tortue", nullptr, nullptr},
    Text{TextId::AnimalDescription, "Saute sur la sortie quand la tortue y arrive", nullptr, nullptr},
    Text{TextId::ExitName, "Sortie du labyrinthe", nullptr, nullptr},
    Text{TextId::ExitDescription, "Amène la petite main ici", nullptr, nullptr},
    Text{TextId::MarkerUp, "Tortue tournée vers le haut", nullptr, nullptr},
    Text{TextId::MarkerDown, "Tortue tournée vers le bas", nullptr, nullptr},
    Text{TextId::MarkerRight, "Tortue tournée vers la droite", nullptr, nullptr},
    Text{TextId::MarkerLeft, "Tortue tournée vers la gauche", nullptr, nullptr},
    Text{TextId::MarkerDescription, "AVANCE la fait avancer d'un pas dans cette direction", nullptr, nullptr},
    Text{TextId::WallName, "Mur %1", nullptr, nullptr},
    Text{TextId::WallDescription, "Ne le touche pas avec la petite main", nullptr, nullptr},
    Text{TextId::FullScreenName, "Plein écran", nullptr, nullptr},
    Text{TextId::FullScreenDescription, "Agrandit le jeu à tout l'écran, ou le rapetisse", nullptr, nullptr},
    Text{TextId::SoundTooltip, "Voix et sons (touche M)", nullptr, nullptr},
    Text{TextId::SoundOnName, "Son allumé", nullptr, nullptr},
    Text{TextId::SoundOffName, "Son éteint", nullptr, nullptr},
    Text{TextId::SoundDescription, "Allume et éteint la voix et les sons ; aussi la touche M", nullptr, nullptr},
    Text{TextId::CommandLineHelp,
         "Utilisation : labirinti [--fullscreen] [--livello N | --labirinto N|FICHIER] [--lingua CODE]\n"
         "              labirinti --stampa N|FICHIER PAGE.pdf\n"
         "              labirinti --esporta N FICHIER.txt\n"
         "              labirinti --help | --version\nDes labyrinthes pour les "
         "petits : trace le chemin de sortie, puis guide la tortue.\n\nOptions :\n  -h, --help       Affiche "
         "cette aide et s'arrête.\n  -v, --version    Affiche la version et s'arrête.\n  --fullscreen     "
         "Démarre en plein écran.\n  --livello N      Ouvre d'abord le labyrinthe N (de %1 à %2).\n  --lingua "
         "CODE    Démarre dans cette langue : %4.\n\nEnvironnement :\n  LABIRINTI_SOUND=0  Démarre avec le "
         "son éteint.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti : option inconnue '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti : argument inattendu '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel,
         "labirinti : --livello demande le numéro d'un labyrinthe : de %1 à %2.",
         nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel,
         "labirinti : il n'y a pas de labyrinthe '%3' : choisis de %1 à %2.",
         nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 ne prend pas de valeur.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: aucun écran pour afficher le jeu (DISPLAY est-il défini ?).", nullptr, nullptr},
    Text{TextId::KeysHint,
         "Tu peux aussi jouer avec les touches ! Les flèches bougent la petite main, Entrée la lâche. "
         "Ensuite la flèche du haut, c'est AVANCE, et les flèches gauche et droite font tourner.",
         "Tu peux aussi jouer avec les touches ! Les flèches bougent la petite main, et la touche Entrée la "
         "lâche. Ensuite, la flèche du haut, c'est avance, et les flèches gauche et droite font tourner.",
         nullptr},
    Text{TextId::LanguageSwitchName, "Langue", nullptr, nullptr},
    Text{TextId::LanguageSwitchDescription, "Choisit la langue des textes et de la voix", nullptr, nullptr},
    Text{TextId::LanguageName, "Français", "Français", nullptr},
    Text{TextId::CommandLineNoSuchLanguage, "labirinti : il n'y a pas de langue '%3' : choisis parmi %4.", nullptr, nullptr},
    // New mazes.
    Text{TextId::CaptionNumbered, "Labyrinthe %1 de GIROSFERA", nullptr, nullptr},
    Text{TextId::MazeCaption, "Labyrinthe %1", nullptr, nullptr},
    Text{TextId::PraiseAnyMaze,
         "BRAVO ! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le "
         "chemin avec seulement %1 rotations !",
         "Bravo ! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de "
         "direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le "
         "chemin avec seulement", nullptr},
    Text{TextId::PraiseAnyMazeEnd, "rotations !", "rotations !", nullptr},
    Text{TextId::NextMaze, "Un nouveau labyrinthe", "Un nouveau labirinte", nullptr},
    Text{TextId::NextMazeDescription, "Ouvre le labyrinthe suivant", nullptr, nullptr},
    // A teacher's file.
    Text{TextId::FileWhere, "%1 : ligne %2, colonne %3 : ", nullptr, nullptr},
    Text{TextId::FileNotRegular,
         "ce n'est pas un fichier texte, mais un dossier, une fifo ou un périphérique.", nullptr, nullptr},
    Text{TextId::FileTooBig, "le fichier est trop gros : 64 Ko au maximum.", nullptr, nullptr},
    Text{TextId::FileUnreadable, "impossible de lire le fichier.", nullptr, nullptr},
    Text{TextId::FileBadCharacter,
         "caractère non valable dans une case : mets une espace, ou T pour le départ.", nullptr, nullptr},
    Text{TextId::FileTooLong,
         "après le dessin de 47 lignes, il ne peut y avoir que des lignes vides ou des commentaires avec #.", nullptr, nullptr},
    Text{TextId::FileNoDrawing,
         "le dessin est incomplet : il faut 47 lignes, du cadre du haut à celui du bas.", nullptr, nullptr},
    Text{TextId::FileWallOffGrid, "un mur hors de la grille : le dessin a au plus 37 colonnes.", nullptr, nullptr},
    Text{TextId::FileWallKeptFree,
         "ici, il ne peut pas y avoir de mur : c'est la place de l'animal, de la petite main ou de la "
         "sortie.", nullptr, nullptr},
    Text{TextId::FileTooManyWalls,
         "trop de murs : au plus 19 segments droits à l'intérieur du cadre.", nullptr, nullptr},
    Text{TextId::FileNoStart,
         "le départ manque : écris T dans la case en bas à droite, ligne 44 et colonne 34 du dessin.", nullptr, nullptr},
    Text{TextId::FileStartMisplaced,
         "le départ T va dans la case en bas à droite, ligne 44 et colonne 34 du dessin.", nullptr, nullptr},
    Text{TextId::FileNoExit,
         "la sortie manque : écris U à la place du bord gauche aux lignes 38, 40 et 42 du dessin.", nullptr, nullptr},
    Text{TextId::FileUnsolvable, "la tortue ne peut pas aller du départ à la sortie.", nullptr, nullptr},
    Text{TextId::FilePraiseWrong, "la ligne dit %4 rotations, mais le chemin le plus court en a %5.", nullptr, nullptr},
    Text{TextId::FileBadPraiseLine,
         "après « rotazioni: » il faut un nombre, par exemple « rotazioni: 12 ».", nullptr, nullptr},
    // The printed page.
    Text{TextId::PrintTitle, "Labyrinthe %1", nullptr, nullptr},
    Text{TextId::PrintTarget, "On sort avec %2 rotations.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze,
         "labirinti : il n'y a pas de labyrinthe '%3' : choisis un nombre de 1 à 999999 ou un fichier.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti : impossible d'écrire '%3' : %5.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput,
         "labirinti : --stampa et --esporta demandent aussi le nom du fichier à écrire.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated,
         "labirinti : --esporta demande le numéro d'un nouveau labyrinthe, de 4 à 999999 : pas '%3'.", nullptr, nullptr},
    Text{TextId::WriteNoName, "le fichier n'a pas de nom", nullptr, nullptr},
    Text{TextId::WriteNoFolder, "son dossier n'existe pas", nullptr, nullptr},
    Text{TextId::WriteLink, "un lien symbolique est à sa place", nullptr, nullptr},
    Text{TextId::WriteFifo, "une fifo est à sa place", nullptr, nullptr},
    Text{TextId::WriteFolder, "un dossier est à sa place", nullptr, nullptr},
    Text{TextId::WriteDevice, "un périphérique est à sa place", nullptr, nullptr},
    Text{TextId::WriteNotAllowed, "il est interdit d'écrire là", nullptr, nullptr},
    Text{TextId::WriteNoRoom, "le disque est plein", nullptr, nullptr},
    // What assistive tools are told as the game changes, and the actions they offer.
    Text{TextId::FullScreenOnName, "Quitter le plein écran", nullptr, nullptr},
    Text{TextId::HandDoneDescription,
         "Elle a déjà trouvé la sortie : maintenant, guide la tortue avec AVANCE et TOURNE", nullptr, nullptr},
    Text{TextId::HandPickUp, "Attrape la petite main", nullptr, nullptr},
    Text{TextId::MarkerStepsToExit,
         "À %1 pas de la sortie à vol d'oiseau : AVANCE la fait avancer d'un pas dans cette direction", nullptr, nullptr},
    Text{TextId::MarkerOneStepToExit,
         "À un pas de la sortie à vol d'oiseau : AVANCE la fait avancer d'un pas dans cette direction", nullptr, nullptr},
    // The spoken guide, the controls' voices, the ends and the program read aloud: heard, never shown.
    Text{TextId::GuideTrace, "Emmène la petite main jusqu'à la sortie, sans toucher les murs !", "Emmène la petite main jusqu'à la sortie, sans toucher les murs !", nullptr},
    Text{TextId::GuideStartDog, "Maintenant, guide le petit chien : appuie sur Avance !", "Maintenant, guide le petit chien : appuie sur Avance !", nullptr},
    Text{TextId::GuideStartRabbit, "Maintenant, guide le lapin : appuie sur Avance !", "Maintenant, guide le lapin : appuie sur Avance !", nullptr},
    Text{TextId::GuideStartTurtle, "Maintenant, guide la tortue : appuie sur Avance !", "Maintenant, guide la tortue : appuie sur Avance !", nullptr},
    Text{TextId::GuideTurn, "Pour tourner, choisis le sens ici en haut, puis appuie sur Tourne !", "Pour tourner, choisis le sens ici en haut, puis appuie sur Tourne !", nullptr},
    Text{TextId::GuideRemindForward, "Appuie sur Avance !", "Appuie sur Avance !", nullptr},
    Text{TextId::GuideRemindTurn, "Choisis le sens et appuie sur Tourne !", "Choisis le sens et appuie sur Tourne !", nullptr},
    Text{TextId::GuidePressOk, "Appuie sur OK !", "Appuie sur okay !", nullptr},
    Text{TextId::SaysForward, "Avance : un pas en avant.", "Avance : un pas en avant.", nullptr},
    Text{TextId::SaysTurn, "Tourne : tourne dans le sens choisi.", "Tourne : tourne dans le sens choisi.", nullptr},
    Text{TextId::SaysClockwise, "Sens horaire : tourne comme les aiguilles d'une montre.", "Sens horaire : tourne comme les aiguilles d'une montre.", nullptr},
    Text{TextId::SaysCounterClockwise, "Sens antihoraire : tourne à l'envers des aiguilles d'une montre.", "Sens antihoraire : tourne à l'envers des aiguilles d'une montre.", nullptr},
    Text{TextId::SaysReset, "Recommence : on reprend depuis le début.", "Recommence : on reprend depuis le début.", nullptr},
    Text{TextId::SaysQuit, "Quitter : ferme le jeu.", "Quitter : ferme le jeu.", nullptr},
    Text{TextId::SaysLevel, "Joue à ce labyrinthe.", "Joue à ce labirinte.", nullptr},
    Text{TextId::SaysFullScreen, "Plein écran : rend le jeu plus grand, ou plus petit.", "Plein écran : rend le jeu plus grand, ou plus petit.", nullptr},
    Text{TextId::SaysSound, "Son : allume et éteint la voix.", "Son : allume et éteint la voix.", nullptr},
    Text{TextId::SaysSite, "Le site du jeu, pour les grands.", "Le site du jeu, pour les grands.", nullptr},
    Text{TextId::SaysWatch, "Regarde : la tortue te montre le chemin avec le moins de rotations.", "Regarde : la tortue te montre le chemin avec le moins de rotations.", nullptr},
    Text{TextId::NameForward, "Avance", "Avance", nullptr},
    Text{TextId::NameTurn, "Tourne", "Tourne", nullptr},
    Text{TextId::NameClockwise, "Sens horaire", "Sens horaire", nullptr},
    Text{TextId::NameCounterClockwise, "Sens antihoraire", "Sens antihoraire", nullptr},
    Text{TextId::NameReset, "Recommence", "Recommence", nullptr},
    Text{TextId::NameQuit, "Quitter", "Quitter", nullptr},
    Text{TextId::NameFullScreen, "Plein écran", "Plein écran", nullptr},
    Text{TextId::NameSound, "Son", "Son", nullptr},
    Text{TextId::EndPraisedBefore, "Bravo !", "Bravo !", nullptr},
    Text{TextId::EndPraisedAfter, "rotations : c'est le minimum !", "rotations : c'est le minimum !", nullptr},
    Text{TextId::EndFewerUsed, "Tu as fait", "Tu as fait", nullptr},
    Text{TextId::EndFewerCan, "rotations. On peut le faire avec", "rotations. On peut le faire avec", nullptr},
    Text{TextId::EndBumpedCan, "rotations, mais la tortue a heurté un mur. Sans heurter il en faut", "rotations, mais la tortue a heurté un mur. Sans heurter il en faut", nullptr},
    Text{TextId::EndFewerWatch, "Regarde !", "Regarde !", nullptr},
    Text{TextId::PatienceTired, "Brumilla est fatiguée : vas-y tout doucement.", "Broumila est fatiguée : vas-y tout doucement.", nullptr},
    Text{TextId::ProgramOneStep, "un pas en avant", "un pas en avant", nullptr},
    Text{TextId::ProgramSteps, "pas en avant", "pas en avant", nullptr},
    Text{TextId::ProgramClockwise, "tourne à droite", "tourne à droite", nullptr},
    Text{TextId::ProgramCounterClockwise, "tourne à gauche", "tourne à gauche", nullptr},
    // Shown on the end's pictures and told to screen readers.
    Text{TextId::CardCount, "×%1", nullptr, nullptr},
    Text{TextId::WatchName, "Regarde", nullptr, nullptr},
    Text{TextId::ProgramName, "Ton programme", nullptr, nullptr},
    Text{TextId::ProgramDescription, "Clique dessus pour l'entendre", nullptr, nullptr},
    Text{TextId::TallyName, "Tes rotations, et le moins possible", nullptr, nullptr},
    Text{TextId::StarName, "Étoile", nullptr, nullptr},
    // The plan mode.
    Text{TextId::PlanName, "Programme", nullptr, nullptr},
    Text{TextId::SaysPlan, "Programme : d'abord aligne les cartes, puis la tortue les suit.", "Programme : d'abord aligne les cartes, puis la tortue les suit.", nullptr},
    Text{TextId::PlanInstructions, "Aligne les cartes pour mener la tortue à la sortie, puis appuie sur Go !", "Aligne les cartes pour mener la tortue à la sortie, puis appuie sur Go !", nullptr},
    Text{TextId::PlanGo, "Go !", nullptr, nullptr},
    Text{TextId::PlanStop, "Arrête", nullptr, nullptr},
    Text{TextId::PlanStep, "Pas", nullptr, nullptr},
    Text{TextId::PlanDelete, "Enlever", nullptr, nullptr},
    Text{TextId::PlanUndo, "Annuler", nullptr, nullptr},
    Text{TextId::PlanLeave, "Jouer", nullptr, nullptr},
    Text{TextId::PlanWallMet, "Cette carte envoie la tortue contre un mur : change-la !", "Cette carte envoie la tortue contre un mur : change-la !", nullptr},
    Text{TextId::PlanGuideRemind, "Quand les cartes sont prêtes, appuie sur Go !", "Quand les cartes sont prêtes, appuie sur Go !", nullptr},
    Text{TextId::PlanForwardCard, "Avance", nullptr, nullptr},
    Text{TextId::PlanLeftCard, "Tourne à gauche", nullptr, nullptr},
    Text{TextId::PlanRightCard, "Tourne à droite", nullptr, nullptr},
    Text{TextId::PlanBestName, "Le meilleur programme", nullptr, nullptr},
};

// Runs while compiling, which is why rows has to be constexpr: if inTextOrder returns false for
// the table, the build stops with this message instead of a text turning up under another id. A
// new row therefore goes at the place its id has in the order, not simply at the end;
// PraiseAnyMaze, for one, stands far from PraiseFirst. The check is given only ids and rows to
// look at here, so do not count on it to notice a wrong translation or a lost %1.
static_assert(inTextOrder(rows, false), "the French column lists its ids once, in order");

}  // namespace

// The only way out of this file for the table, since rows sits in an unnamed namespace and cannot
// be named from elsewhere. rows has static storage and lasts as long as the program, so a pointer
// or view into it stays valid. A const object at namespace scope is private to its own file unless
// an extern declaration comes first, so other files can link to this one only while such a
// declaration is seen above. The name "Français" is also written in the LanguageName row, shown
// and spoken: change them together.
const TextColumn french{{"fr", "fr", "Français"}, rows};

}  // namespace levels
