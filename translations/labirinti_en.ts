<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Show Arci the puppy the way out of the maze: he can&apos;t find it! Grab the little hand with the mouse and take it to the exit! If you bump into the walls too often, Brumilla will run out of patience!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Show Arci the puppy the way out of the maze: he can&apos;t find it! Grab the little hand with the mouse and take it to the exit! If you bump into the walls too often, Brumilla will run out of patience!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>Show Tappo the rabbit the way out of the maze: he can&apos;t find it! Grab the little hand with the mouse and take it to the exit!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Show Gigia the turtle the way out of the maze: she can&apos;t find it! Grab the little hand with the mouse and take it to the exit! If you bump into the walls too often, Brumilla will run out of patience!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>WELL DONE! Now go the same way again: click the FORWARD button. To change direction, choose which way to turn, then press the TURN button. You can do the whole path with only 10 turns!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>WELL DONE! Now go the same way again: click the FORWARD button. To change direction, choose which way to turn, then press the TURN button. You can do the whole path with only 11 turns!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>WELL DONE! Now go the same way again: click the FORWARD button. To change direction, choose which way to turn, then press the TURN button. You can do the whole path with only 16 turns!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>BRRRR! you got burnt!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>Stay on the board!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>you must turn here!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>you must turn here!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>you must turn here!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>THANK YOU!! YOU DID GREAT!! PRESS RESTART TO PLAY WITH ME AGAIN</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>THANK YOU!! PRESS RESTART TO PLAY WITH ME AGAIN, MAYBE WITH FEWER TURNS!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>First maze</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Second maze</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Third maze</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>First maze of GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Second maze of GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Third maze of GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>FORWARD</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>TURN</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>BRUMILLA&apos;S PATIENCE</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>This is turn number</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Choose the way to turn</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Then press the button</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation> - (right)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (left)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Find out more on the website</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>GIROSFERA&apos;s mazes</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> - by </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Brumilla and her friends</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Opens the %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Starts this maze again from the beginning</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Closes the game</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>The turtle takes one step forward</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>The way TURN turns the turtle</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Clockwise arrow</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Clockwise is chosen</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Anticlockwise arrow</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Anticlockwise is chosen</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>The turtle makes a quarter turn the chosen way</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>What to do now</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Opens the website in the browser</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>How many times you pressed TURN</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Sad face</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>Brumilla has run out of patience</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Brumilla&apos;s patience</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>The green bar gets shorter each time the little hand touches a wall</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Patience frame</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Maze board</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Take the little hand from the animal to the exit without touching the walls</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Little hand with a pencil</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Smiling face</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>The little hand has found the exit</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>The puppy</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>The rabbit</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>The turtle</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Jumps onto the exit when the turtle gets there</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Maze exit</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Bring the little hand here</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Turtle facing up</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Turtle facing down</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Turtle facing right</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Turtle facing left</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>FORWARD moves it one step this way</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Wall %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>Do not touch it with the little hand</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>Makes the game fill the screen, or makes it small again</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Voice and sounds (M key)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Turns the voice and the sounds on and off; the M key too</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti: unknown option &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti: unexpected argument &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti: --livello needs the number of a maze: %1 to %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti: there is no maze &apos;%3&apos;: choose %1 to %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti: %3 takes no value.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti: there is no display to show the game on (is DISPLAY set?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>You can play with the keys too! The arrows move the little hand, Enter lets it go. Then the up arrow is FORWARD, and the left and right arrows turn.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Chooses the language of the words and of the voice</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>English</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti: there is no language &apos;%3&apos;: choose one of %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Maze %1 of GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Maze %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>WELL DONE! Now go the same way again: click the FORWARD button. To change direction, choose which way to turn, then press the TURN button. You can do the whole path with only %n turn!</numerusform>
            <numerusform>WELL DONE! Now go the same way again: click the FORWARD button. To change direction, choose which way to turn, then press the TURN button. You can do the whole path with only %n turns!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n turn!</numerusform>
            <numerusform>%n turns!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>A new maze</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Opens the next maze</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1: line %2, column %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>this is not a text file, but a folder, a fifo or a device.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>the file is too big: 64 KB at most.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>cannot read the file.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>character not allowed in a square: use a space, or T for the start.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>after the drawing of 47 lines, only empty lines or comments with # may follow.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>the drawing is incomplete: it needs 47 lines, from the frame at the top to the one at the bottom.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>a wall outside the grid: the drawing has 37 columns at most.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>no wall may stand here: it is the place of the animal, of the little hand or of the exit.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>too many walls: at most 19 straight pieces inside the frame.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>the start is missing: write T in the bottom right square, line 44 and column 34 of the drawing.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>the start T goes in the bottom right square, line 44 and column 34 of the drawing.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>the exit is missing: write U in place of the left border on lines 38, 40 and 42 of the drawing.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>the turtle cannot get from the start to the exit.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>the line says %4 turns, but the shortest path has %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>after “rotazioni:” there must be a number, for example “rotazioni: 12”.</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>The way out takes %n turn.</numerusform>
            <numerusform>The way out takes %n turns.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti: there is no maze &apos;%3&apos;: choose a number from 1 to 999999, or a file.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti: --esporta needs the number of a new maze, 4 to 999999: not &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>It has already found the exit: now steer the turtle with FORWARD and TURN</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Grab the little hand</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>%n step from the exit in a straight line: FORWARD moves it one step this way</numerusform>
            <numerusform>%n steps from the exit in a straight line: FORWARD moves it one step this way</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>One step from the exit in a straight line: FORWARD moves it one step this way</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>Take the little hand all the way to the exit, without touching the walls!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Now guide the puppy: press Forward!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Now guide the rabbit: press Forward!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Now guide the turtle: press Forward!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>To turn, choose the way up here, then press Turn!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>Press Forward!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>Choose the way and press Turn!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Forward: one step ahead.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Turn: turns the way you chose.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>Clockwise: turns like the hands of a clock.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Anticlockwise: turns the other way from the hands of a clock.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Restart: begins all over again.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Quit: closes the game.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Play this maze.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Full screen: makes the game bigger, or smaller.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Sound: turns the voice on and off.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>The game&apos;s website, for grown-ups.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Watch: the turtle shows you the way with the fewest turns.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>Well done!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n turn: the very fewest!</numerusform>
            <numerusform>%n turns: the very fewest!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>You used</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n turn. It can be done with</numerusform>
            <numerusform>%n turns. It can be done with</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>Watch how!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Brumilla is tired: go slowly, gently.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>one step</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Your program</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Click it to hear it</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Your turns, and the fewest possible</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti: cannot write &apos;%3&apos;: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>the file has no name</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>its folder is not there</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>a symbolic link stands in its place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>a fifo stands in its place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>a device stands in its place</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>writing there is not allowed</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n turn, but the turtle bumped into a wall. Without a bump it takes</numerusform>
            <numerusform>%n turns, but the turtle bumped into a wall. Without a bump it takes</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>Press OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Program: first line up the cards, then the turtle follows them.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Line up the cards to take the turtle to the exit, then press Go!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>Go!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>This card takes the turtle into a wall: change it!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>When the cards are ready, press Go!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>The best program</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: forward one step</numerusform>
            <numerusform>%1: forward %n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: turn left once</numerusform>
            <numerusform>%1: turn left %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: turn right once</numerusform>
            <numerusform>%1: turn right %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>meets a wall</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>running</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>GIROSFERA&apos;s mazes: a maze to change and share.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>The game is full screen</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>The game is in a window</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>Brumilla&apos;s patience lasts %n more bump</numerusform>
            <numerusform>Brumilla&apos;s patience lasts %n more bumps</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>The turtle has finished showing you the way</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>wall ahead</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>wall on the left</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>wall on the right</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>no wall ahead or at the sides</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n step to the exit along the best way</numerusform>
            <numerusform>%n steps to the exit along the best way</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>with %n turn</numerusform>
            <numerusform>with %n turns</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>from here no way leads to the exit without touching the walls</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Where am I</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Mazes</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>The teacher&apos;s mazes, in the folder %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>The folder has no maze yet (.txt files).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>The game does not open it: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>line %2, column %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>and %n more file, not listed</numerusform>
            <numerusform>and %n more files, not listed</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Draw a maze</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Begin from:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Teacher&apos;s file</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>There is no way out: the turtle cannot get from the start to the exit.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n straight wall, 19 at most</numerusform>
            <numerusform>%n straight walls, 19 at most</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>It cannot be saved yet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n piece of wall does not fit on the grid (the animal&apos;s place and the exit) and was taken out.</numerusform>
            <numerusform>%n pieces of wall do not fit on the grid (the animal&apos;s place and the exit) and were taken out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>Saved in %1: it is in the line of mazes.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>Cannot save %1: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Back to the list</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>The maze&apos;s grid</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>With the mouse: click or drag on a line between two cells. With the keys: the arrows move the cursor, R turns it, Space puts or takes the wall, Ctrl+Z undoes.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>between row %1 and row %2, column %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>between column %1 and column %2, row %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>open</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti: --stampa, --stampa-tappeto and --esporta also need the name of the file to write.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Cards to cut out</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Cut along the dashed lines.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Mat: page %1 of %2, row %3, column %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Page %1 joins here</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Cut along the marks at the corners, tape the pages together. Each square is one step: 15 cm.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n A4 page</numerusform>
            <numerusform>%n A4 pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>The mat measures %1 m by %2 m.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Print for the classroom</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>The maze with its steps</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Floor mat</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>The last program and its maze</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>No program yet: when the turtle reaches the way out, its program is here.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>First column</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Last column</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>First row</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Last row</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>Save the PDF</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Saved in %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>Not saved in %1: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti: &apos;%3&apos; is not a range: write two numbers, for example 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti: &apos;%3&apos; goes past the maze, which runs from 1 to %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti: %3 goes only with --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: the mat takes %n A4 page.</numerusform>
            <numerusform>labirinti: the mat takes %n A4 pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>You can lay the cards with the keys too! The up arrow is forward, the left and right arrows turn, Enter starts the turtle.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Hold it with the mouse button, or carry it with the arrows, to the exit</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>lasts %n more bump</numerusform>
            <numerusform>lasts %n more bumps</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>TURN turns the turtle clockwise. The arrows stay the game&apos;s: up is FORWARD, left and right turn; down goes to the other direction and Space chooses it.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>TURN turns the turtle anticlockwise. The arrows stay the game&apos;s: up is FORWARD, left and right turn; down goes to the other direction and Space chooses it.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>What to do now: carry the little hand with the mouse or with the arrows, and Enter lets it go.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>For grown-ups</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Your voice</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Every phrase of the game, in the game&apos;s voice and in yours. Record close to the microphone, somewhere quiet: the recording stops when you fall silent, or after 20 seconds.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Listen to the recording</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>Keep it anyway</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Recording: speak now.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Recording saved: the game says this phrase in your voice.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>Nothing can be heard: the recording is not kept. Move closer to the microphone and try again.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>The recording is too loud and crackles: it is not kept. Move a little away from the microphone and try again.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>The recording cannot be saved in the voice folder.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>Recording is not possible: there is no microphone or no sound server.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Microphone level</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Full voice even with the screen reader</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>Your turn, %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Next: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>No child is present</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>One child at a time at the board. The names stay only in the game’s memory: once the game is closed, nothing of them is left.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Home language</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>as the class</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>the three mazes</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>everyone at the same number</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>everyone at the teacher’s file</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>a new maze each time, from the number</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Pass the turn</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>End the lesson</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Read the table aloud</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>The class table</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Fewest</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Bumps</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Turn no.</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1: mazes %2, turns %3, fewest %4, bumps %5, stars %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>Written: %1 and %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>A name that begins with = + - @ is written in the CSV with an apostrophe in front, so that the spreadsheet does not take it for a formula.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>End the lesson? The table is kept nowhere: export it first?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>End without exporting</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Mazes: the class of %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 with the %2 bow</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>red</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Back to the class</translation>
    </message>
    <message>
        <source>Uso: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODICE]
     labirinti --stampa N|FILE PAGINA.pdf
     labirinti --esporta N FILE.txt
     labirinti --stampa-carte CARTE.pdf
     labirinti --stampa-tappeto N|FILE [--colonne DA-A] [--righe DA-A] TAPPETO.pdf
     labirinti --grandi
     labirinti --help | --version
Labirinti per bambini: traccia la strada per uscire, poi guida la tartaruga.

Opzioni:
  -h, --help       Mostra questo aiuto ed esce.
  -v, --version    Mostra la versione ed esce.
  --fullscreen     Parte a schermo intero.
  --programma      Parte nel modo programma: prima le carte, poi la tartaruga le segue.
  --grandi         Apre l&apos;angolo per i grandi: registrare la propria voce, e altro.
  --classe         Parte con la pagina della classe: i bambini giocano a turno.
  --livello N      Apre per primo il labirinto N (da %1 a %2).
  --lingua CODICE  Parte in questa lingua: %4.
  --labirinto N|FILE
                   Apre per primo il labirinto N (da 1 a 999999), o il file di un insegnante.
  --stampa N|FILE PAGINA.pdf
                   Scrive il labirinto su una pagina A4 da stampare, ed esce.
  --esporta N FILE.txt
                   Scrive il labirinto nuovo N come file da insegnante, ed esce.
  --stampa-carte CARTE.pdf
                   Scrive un foglio di carte da ritagliare (avanti, gira a sinistra, gira a
                   destra), ed esce.
  --stampa-tappeto N|FILE TAPPETO.pdf
                   Scrive il labirinto come tappeto da pavimento, 15 cm a passo, su pagine A4
                   numerate da unire, ed esce.
  --colonne DA-A   Con --stampa-tappeto: solo queste colonne, per esempio 1-6.
  --righe DA-A     Con --stampa-tappeto: solo queste righe, per esempio 15-23.

Tasti:
  frecce           Portano la manina, 4 pixel a ogni pressione; tenute, ripetono.
  Spazio, Invio    Lasciano la manina dove si trova.
  su               Nella seconda parte: AVANZA.
  sinistra, destra Nella seconda parte: ruota in senso antiorario, orario (RUOTA).
  F11              Schermo intero sì e no.
  Esc              Lascia lo schermo intero.
  M                Voce e suoni spenti e accesi.
  W                Dove sono: la riga e la colonna della manina o della tartaruga.
  Ctrl+G           Tenuti premuti tre secondi: l&apos;angolo per i grandi.

Ambiente:
  LABIRINTI_SOUND=0  Parte con il suono spento.
</source>
        <translation>Usage: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]
       labirinti --stampa N|FILE PAGE.pdf
       labirinti --esporta N FILE.txt
       labirinti --stampa-carte CARDS.pdf
       labirinti --stampa-tappeto N|FILE [--colonne FIRST-LAST] [--righe FIRST-LAST] MAT.pdf
       labirinti --grandi
       labirinti --help | --version
Mazes for young children: trace the way out, then steer the turtle along it.

Options:
  -h, --help       Shows this help and ends.
  -v, --version    Shows the version and ends.
  --fullscreen     Starts in full screen.
  --programma      Starts in the plan mode: cards first, then the turtle follows them.
  --grandi         Opens the grown-ups&apos; corner: record your own voice, and more.
  --classe         Starts with the class page: the children play in turn.
  --livello N      Opens maze N first (%1 to %2).
  --lingua CODE    Starts in this language: %4.
  --labirinto N|FILE
                   Opens maze N first (1 to 999999), or a teacher&apos;s file.
  --stampa N|FILE PAGE.pdf
                   Writes the maze on an A4 page to print, and ends.
  --esporta N FILE.txt
                   Writes the new maze N as a teacher&apos;s file, and ends.
  --stampa-carte CARDS.pdf
                   Writes a sheet of cards to cut out (forward, turn left, turn right),
                   and ends.
  --stampa-tappeto N|FILE MAT.pdf
                   Writes the maze as a floor mat, 15 cm a step, on numbered A4 pages
                   to join, and ends.
  --colonne FIRST-LAST
                   With --stampa-tappeto: only these columns, for example 1-6.
  --righe FIRST-LAST
                   With --stampa-tappeto: only these rows, for example 15-23.

Keys:
  arrows           Carry the hand, 4 pixels a press; held down, they repeat.
  Space, Enter     Let the hand go where it is.
  Up               In the second part: FORWARD.
  Left, Right      In the second part: a quarter turn left, right (TURN).
  F11              Full screen on and off.
  Esc              Leave full screen.
  M                Voice and sounds off and on.
  W                Where am I: the row and column of the hand or the turtle.
  Ctrl+G           Held for three seconds: the grown-ups’ corner.

Environment:
  LABIRINTI_SOUND=0  Starts with the sound off.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>Show Archie the puppy the way out of the maze: he can&apos;t find it! Grab the little hand with the mouse, and take it to the exit! If you bump into the walls too often, Broomilla will run out of patience!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>Show Tappo the rabbit the way out of the maze: he can&apos;t find it! Grab the little hand with the mouse, and take it to the exit!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>Show Jeeja the turtle the way out of the maze: she can&apos;t find it! Grab the little hand with the mouse, and take it to the exit! If you bump into the walls too often, Broomilla will run out of patience!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>Well done! Now go the same way again: click the Forward button. To change direction, choose which way to turn, and then press the Turn button. You can do the whole path with only ten turns!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>Well done! Now go the same way again: click the Forward button. To change direction, choose which way to turn, and then press the Turn button. You can do the whole path with only eleven turns!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>Well done! Now go the same way again: click the Forward button. To change direction, choose which way to turn, and then press the Turn button. You can do the whole path with only sixteen turns!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>Ouch! You got burnt!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>Stay on the board!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>You must turn here!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>Thank you! You did great! Press Restart to play with me again.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>Thank you! Press Restart to play with me again. Maybe with fewer turns!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>First maze</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Second maze</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Third maze</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>This is turn number</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>You can play with the keys too! The arrows move the little hand, and the Enter key lets it go. Then, the up arrow is forward, and the left and right arrows turn.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>Well done! Now go the same way again: click the Forward button. To change direction, choose which way to turn, and then press the Turn button. You can do the whole path with only</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n turn!</numerusform>
            <numerusform>%n turns!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>A new maze</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>Take the little hand all the way to the exit, without touching the walls!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Now guide the puppy: press Forward!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Now guide the rabbit: press Forward!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Now guide the turtle: press Forward!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>To turn, choose the way up here, then press Turn!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>Press Forward!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>Choose the way and press Turn!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Forward: one step ahead.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Turn: turns the way you chose.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>Clockwise: turns like the hands of a clock.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Anticlockwise: turns the other way from the hands of a clock.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Restart: begins all over again.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Quit: closes the game.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Play this maze.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Full screen: makes the game bigger, or smaller.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Sound: turns the voice on and off.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>The game&apos;s website, for grown-ups.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Watch: the turtle shows you the way with the fewest turns.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>Well done!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n turn: the very fewest!</numerusform>
            <numerusform>%n turns: the very fewest!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>You used</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n turn. It can be done with</numerusform>
            <numerusform>%n turns. It can be done with</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>Watch how!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Broomilla is tired: go slowly, gently.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>one step</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>turn right</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>turn left</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n turn, but the turtle bumped into a wall. Without a bump it takes</numerusform>
            <numerusform>%n turns, but the turtle bumped into a wall. Without a bump it takes</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>Press okay!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Program: first line up the cards, then the turtle follows them.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Line up the cards to take the turtle to the exit, then press Go!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>This card takes the turtle into a wall: change it!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>When the cards are ready, press Go!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>You can lay the cards with the keys too! The up arrow is forward, the left and right arrows turn, and the Enter key starts the turtle.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>For grown-ups</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Your voice</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Every phrase of the game, in the game&apos;s voice and in yours. Record close to the microphone, somewhere quiet: the recording stops when you fall silent, or after twenty seconds.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Listen to the recording</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>Keep it anyway</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Recording: speak now.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Recording saved: the game says this phrase in your voice.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>Nothing can be heard: the recording is not kept. Move closer to the microphone and try again.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>The recording is too loud and crackles: it is not kept. Move a little away from the microphone and try again.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>The recording cannot be saved in the voice folder.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>Recording is not possible: there is no microphone or no sound server.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Full voice even with the screen reader</translation>
    </message>
</context>
</TS>
