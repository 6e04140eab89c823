<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>¡Enseña el camino al perrito Arci, que no sabe salir del laberinto! Agarra la manita con el ratón y llévala hasta la salida. ¡Si chocas demasiadas veces, a Brumilla se le acabará la paciencia!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>¡Enseña el camino al perrito Arci, que no sabe salir del laberinto! Agarra la manita con el ratón y llévala hasta la salida. ¡Si chocas demasiadas veces, a Brumilla se le acabará la paciencia!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>¡Enseña el camino al conejo Tappo, que no sabe salir del laberinto! Agarra la manita con el ratón y llévala hasta la salida.</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>¡Enseña el camino a la tortuga Gigia, que no sabe salir del laberinto! Agarra la manita con el ratón y llévala hasta la salida. ¡Si chocas demasiadas veces, a Brumilla se le acabará la paciencia!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo 10 giros!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo 11 giros!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo 16 giros!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>¡BRRRR! ¡te has quemado!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>¡No salgas de la pizarra!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>¡aquí tienes que girar!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>¡aquí tienes que girar!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>¡aquí tienes que girar!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>¡¡GRACIAS!! ¡¡LO HAS HECHO GENIAL!! PULSA REINICIAR PARA JUGAR OTRA VEZ CONMIGO</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>¡¡GRACIAS!! PULSA REINICIAR PARA JUGAR OTRA VEZ CONMIGO, ¡QUIZÁS CON MENOS GIROS!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>Primer laberinto</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Segundo laberinto</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Tercer laberinto</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>Primer laberinto de GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Segundo laberinto de GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Tercer laberinto de GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>AVANZAR</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>GIRAR</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>PACIENCIA DE BRUMILLA</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>Vas por el giro número</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Elige el sentido del giro</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Luego pulsa el botón</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation> - (horario)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (contrario)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Toda la información en la web</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>Laberintos de GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> - de </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Brumilla y sus amigos</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Abre el %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Empieza este laberinto desde el principio</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Cierra el juego</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>La tortuga da un paso adelante</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>Hacia dónde GIRAR hace girar a la tortuga</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Flecha horaria</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Está elegido el sentido horario</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Flecha antihoraria</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Está elegido el sentido antihorario</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>La tortuga gira un cuarto de vuelta en el sentido elegido</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>Qué hacer ahora</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Abre la web en el navegador</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>Cuántas veces has pulsado GIRAR</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Carita triste</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>A Brumilla se le acabó la paciencia</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Paciencia de Brumilla</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>La barra verde se acorta cada vez que la manita toca una pared</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Marco de la paciencia</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Pizarra del laberinto</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Lleva la manita desde el animal hasta la salida sin tocar las paredes</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Manita con el lápiz</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Carita sonriente</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>La manita ha encontrado la salida</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>El perrito</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>El conejo</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>La tortuga</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Salta a la salida cuando la tortuga llega</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Salida del laberinto</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Trae aquí la manita</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Tortuga mirando hacia arriba</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Tortuga mirando hacia abajo</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Tortuga mirando a la derecha</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Tortuga mirando a la izquierda</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>AVANZAR la mueve un paso en esta dirección</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Pared %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>No la toques con la manita</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>Agranda el juego a toda la pantalla, o lo vuelve a achicar</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Voz y sonidos (tecla M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Sonido encendido</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Sonido apagado</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Enciende y apaga la voz y los sonidos; también la tecla M</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti: opción desconocida &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti: argumento inesperado &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti: --livello necesita el número de un laberinto: de %1 a %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti: no hay ningún laberinto &apos;%3&apos;: elige de %1 a %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti: %3 no admite un valor.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti: no hay ninguna pantalla donde mostrar el juego (¿está definido DISPLAY?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>¡También puedes jugar con las teclas! Las flechas mueven la manita, Intro la suelta. Luego la flecha hacia arriba es AVANZAR, y las flechas a la izquierda y a la derecha hacen girar.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Elige el idioma de los textos y de la voz</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti: no hay ningún idioma &apos;%3&apos;: elige entre %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Laberinto %1 de GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Laberinto %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo %n giro! ¡Inténtalo!</numerusform>
            <numerusform>¡MUY BIEN! Ahora repite el mismo camino pulsando el botón AVANZAR. Para cambiar de dirección, elige el sentido del giro y luego pulsa el botón GIRAR. ¡Puedes hacer todo el camino con solo %n giros! ¡Inténtalo!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n giro! ¡Inténtalo!</numerusform>
            <numerusform>%n giros! ¡Inténtalo!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>Un laberinto nuevo</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Abre el siguiente laberinto</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1: línea %2, columna %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>no es un archivo de texto, sino una carpeta, una fifo o un dispositivo.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>el archivo es demasiado grande: como máximo 64 KB.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>carácter no válido en una casilla: usa un espacio, o T para el punto de partida.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>después del dibujo, de 47 líneas, solo pueden venir líneas vacías o comentarios con #.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>el dibujo está incompleto: hacen falta 47 líneas, desde el marco de arriba hasta el de abajo.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>una pared fuera de la cuadrícula: el dibujo tiene como máximo 37 columnas.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>aquí no puede haber una pared: es el sitio del animal, de la manita o de la salida.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>demasiadas paredes: como máximo 19 tramos rectos dentro del marco.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>falta el punto de partida: escribe T en la casilla de abajo a la derecha, línea 44 y columna 34 del dibujo.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>el punto de partida T va en la casilla de abajo a la derecha, línea 44 y columna 34 del dibujo.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>falta la salida: escribe U en lugar del borde izquierdo en las líneas 38, 40 y 42 del dibujo.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>la tortuga no puede llegar del punto de partida a la salida.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>la línea dice %4 giros, pero el camino más corto tiene %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>después de «rotazioni:» tiene que ir un número, por ejemplo «rotazioni: 12».</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>Se sale con %n giro.</numerusform>
            <numerusform>Se sale con %n giros.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti: no hay ningún laberinto &apos;%3&apos;: elige un número de 1 a 999999 o un archivo.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti: --esporta necesita el número de un laberinto nuevo, de 4 a 999999: no &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Salir de la pantalla completa</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>Ya ha encontrado la salida: ahora guía a la tortuga con AVANZAR y GIRAR</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Agarra la manita</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>A %n paso de la salida en línea recta: AVANZAR la mueve un paso en esta dirección</numerusform>
            <numerusform>A %n pasos de la salida en línea recta: AVANZAR la mueve un paso en esta dirección</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>A un paso de la salida en línea recta: AVANZAR la mueve un paso en esta dirección</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>¡Lleva la manita hasta la salida, sin tocar las paredes!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Ahora guía al perrito: ¡pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Ahora guía al conejo: ¡pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Ahora guía a la tortuga: ¡pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>Para girar, elige el sentido aquí arriba, ¡y luego pulsa Girar!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>¡Pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>¡Elige el sentido y pulsa Girar!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Avanzar: un paso adelante.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Girar: gira en el sentido elegido.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>Horario: gira como las agujas del reloj.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Antihorario: gira al revés que las agujas del reloj.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Reiniciar: empieza otra vez desde el principio.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Cerrar: se acaba el juego.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Juega a este laberinto.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Pantalla completa: hace el juego más grande, o más pequeño.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Sonido: enciende y apaga la voz.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>La web del juego, para los mayores.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Mira: la tortuga te enseña el camino con menos giros.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>¡Genial!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n giro: ¡justo el mínimo!</numerusform>
            <numerusform>%n giros: ¡justo los menos posibles!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>Has usado</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n giro. Se puede hacer con</numerusform>
            <numerusform>%n giros. Se puede hacer con</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>¡Mira cómo!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Brumilla está cansada: ve despacito.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>un paso</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>gira a la derecha</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>gira a la izquierda</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Tu programa</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Haz clic para oírlo</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Tus giros, y los menos posibles</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti: no se puede escribir &apos;%3&apos;: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>el archivo no tiene nombre</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>en su lugar hay un enlace simbólico</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>en su lugar hay una fifo</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>en su lugar hay una carpeta</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>en su lugar hay un dispositivo</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>ahí no se puede escribir</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>el disco está lleno</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n giro, pero la tortuga chocó con una pared. Sin chocar hacen falta</numerusform>
            <numerusform>%n giros, pero la tortuga chocó con una pared. Sin chocar hacen falta</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>¡Pulsa OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Programa: primero pon las cartas en fila, luego la tortuga las sigue.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Pon las cartas en fila para llevar la tortuga a la salida, luego pulsa ¡Ya!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>Esta carta lleva la tortuga contra un muro: ¡cámbiala!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>Cuando las cartas estén listas, pulsa ¡Ya!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Gira a la izquierda</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Gira a la derecha</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>El mejor programa</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: adelante un paso</numerusform>
            <numerusform>%1: adelante %n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: gira a la izquierda una vez</numerusform>
            <numerusform>%1: gira a la izquierda %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: gira a la derecha una vez</numerusform>
            <numerusform>%1: gira a la derecha %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>choca con un muro</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>no hace falta</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>Laberintos de GIROSFERA: un laberinto para cambiar y compartir.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>El juego está en pantalla completa</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>El juego está en una ventana</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>La paciencia de Brumilla aguanta %n golpe más</numerusform>
            <numerusform>La paciencia de Brumilla aguanta %n golpes más</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>La tortuga ha terminado de mostrarte el camino</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>muro delante</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>muro a la izquierda</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>muro a la derecha</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>ningún muro delante ni a los lados</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n paso hasta la salida por el mejor camino</numerusform>
            <numerusform>%n pasos hasta la salida por el mejor camino</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>con %n giro</numerusform>
            <numerusform>con %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>desde aquí ningún camino lleva a la salida sin tocar los muros</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Dónde estoy</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Laberintos</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>Los laberintos del maestro, en la carpeta %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>La carpeta aún no tiene ningún laberinto (archivos .txt).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>El juego no lo abre: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>línea %2, columna %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>y %n archivo más, sin listar</numerusform>
            <numerusform>y %n archivos más, sin listar</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Dibuja un laberinto</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Empieza desde:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Archivo del maestro</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>No hay salida: la tortuga no puede llegar del punto de partida a la salida.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n tramo de pared recto, como máximo 19</numerusform>
            <numerusform>%n tramos de pared rectos, como máximo 19</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>Aún no se puede guardar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n trozo de pared no cabe en la cuadrícula (el sitio del animal y la salida) y se ha quitado.</numerusform>
            <numerusform>%n trozos de pared no caben en la cuadrícula (el sitio del animal y la salida) y se han quitado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>Guardado en %1: está en la fila de laberintos.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>Cuadrícula del laberinto</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>Con el ratón: haz clic o arrastra sobre una línea entre dos casillas. Con las teclas: las flechas mueven el cursor, R lo gira, Espacio pone o quita la pared, Ctrl+Z deshace.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>entre la fila %1 y la fila %2, columna %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>entre la columna %1 y la columna %2, fila %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>pared</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti: --stampa, --stampa-tappeto y --esporta necesitan también el nombre del archivo que escribir.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Cartas para recortar</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Recorta por las líneas de puntos.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Tapete: página %1 de %2, fila %3, columna %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Aquí se une la página %1</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Corta por las marcas de las esquinas y une las páginas con cinta adhesiva. Cada cuadrado es un paso: 15 cm.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n página A4</numerusform>
            <numerusform>%n páginas A4</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>El tapete mide %1 m por %2 m.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Imprimir para la clase</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>El laberinto con los pasos</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Tapete para el suelo</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>El último programa y su laberinto</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>Todavía no hay programa: cuando la tortuga llegue a la salida, su programa estará aquí.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>Primera columna</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Última columna</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>Primera fila</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Última fila</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>Guardar el PDF</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>No guardado en %1: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti: &apos;%3&apos; no es un intervalo: escribe dos números, por ejemplo 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti: &apos;%3&apos; se sale del laberinto, que va de 1 a %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti: %3 solo vale con --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: el tapete ocupa %n página A4.</numerusform>
            <numerusform>labirinti: el tapete ocupa %n páginas A4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>¡También puedes poner las cartas con las teclas! La flecha arriba es avanzar, las flechas izquierda y derecha giran, Intro pone en marcha la tortuga.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Mantenla pulsada con el ratón, o llévala con las flechas, hasta la salida</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>aguanta %n golpe más</numerusform>
            <numerusform>aguanta %n golpes más</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>GIRAR hace girar a la tortuga en sentido horario. Las flechas siguen siendo las del juego: arriba es AVANZAR, izquierda y derecha hacen girar; abajo pasa al otro sentido y Espacio lo elige.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>GIRAR hace girar a la tortuga en sentido antihorario. Las flechas siguen siendo las del juego: arriba es AVANZAR, izquierda y derecha hacen girar; abajo pasa al otro sentido y Espacio lo elige.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>Qué hacer ahora: lleva la manita con el ratón o con las flechas, e Intro la suelta.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>Para los mayores</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Vuestra voz</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Cada frase del juego, con la voz del juego y con la vuestra. Grabad cerca del micrófono, en un lugar tranquilo: la grabación se detiene cuando calláis, o tras 20 segundos.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Escuchar la grabación</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>Guardarla igualmente</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Grabando: hablad ahora.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Grabación guardada: el juego dice esta frase con vuestra voz.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>No se oye nada: la grabación no se guarda. Acercaos al micrófono y probad otra vez.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>La grabación está demasiado fuerte y chirría: no se guarda. Alejaos un poco del micrófono y probad otra vez.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>La grabación no se puede guardar en la carpeta de la voz.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>No se puede grabar: falta un micrófono o el servidor de sonido.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Voz completa también con el lector de pantalla</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>¡Te toca, %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Ahora le toca a: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>No hay ningún niño presente</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>Un niño cada vez en la pizarra. Los nombres quedan solo en la memoria del juego: al cerrar el juego, no queda rastro de ellos.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Lengua de casa</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>como la clase</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>los tres laberintos</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>todos al mismo número</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>todos al archivo de la maestra</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>un laberinto nuevo cada vez, desde el número</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Pasar el turno</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>Terminar la clase</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Leer la tabla</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>La tabla de la clase</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Giros</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Choques</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Laberinto</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Turno n.º</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1: laberintos %2, giros %3, mínimo %4, choques %5, estrellas %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>Escritos: %1 y %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>Un nombre que empieza por = + - @ se escribe en el CSV con un apóstrofo delante, para que la hoja de cálculo no lo tome por una fórmula.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>¿Terminar la clase? La tabla no se guarda en ningún sitio: ¿exportarla antes?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>Terminar sin exportar</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Laberintos: la clase del %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 con el lazo %2</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde hoja</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosado</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Volver a la clase</translation>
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
        <translation>Uso: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|ARCHIVO] [--lingua CÓDIGO]
     labirinti --stampa N|ARCHIVO PÁGINA.pdf
     labirinti --esporta N ARCHIVO.txt
     labirinti --stampa-carte CARTAS.pdf
     labirinti --stampa-tappeto N|ARCHIVO [--colonne DESDE-HASTA] [--righe DESDE-HASTA] TAPETE.pdf
     labirinti --grandi
     labirinti --help | --version
Laberintos para niños pequeños: traza el camino de salida y luego guía a la tortuga.

Opciones:
  -h, --help       Muestra esta ayuda y termina.
  -v, --version    Muestra la versión y termina.
  --fullscreen     Empieza a pantalla completa.
  --programma      Empieza en el modo programa: primero las cartas, luego la tortuga las sigue.
  --grandi         Abre el rincón de los mayores: grabar la propia voz, y más.
  --classe         Empieza con la página de la clase: los niños juegan por turnos.
  --livello N      Abre primero el laberinto N (de %1 a %2).
  --lingua CÓDIGO  Empieza en este idioma: %4.
  --labirinto N|ARCHIVO
                   Abre primero el laberinto N (de 1 a 999999), o el archivo de un docente.
  --stampa N|ARCHIVO PÁGINA.pdf
                   Escribe el laberinto en una página A4 para imprimir, y termina.
  --esporta N ARCHIVO.txt
                   Escribe el laberinto nuevo N como archivo de docente, y termina.
  --stampa-carte CARTAS.pdf
                   Escribe una hoja de cartas para recortar (adelante, gira a la
                   izquierda, gira a la derecha), y termina.
  --stampa-tappeto N|ARCHIVO TAPETE.pdf
                   Escribe el laberinto como tapete para el suelo, 15 cm por paso, en
                   páginas A4 numeradas para unir, y termina.
  --colonne DESDE-HASTA
                   Con --stampa-tappeto: solo estas columnas, por ejemplo 1-6.
  --righe DESDE-HASTA
                   Con --stampa-tappeto: solo estas filas, por ejemplo 15-23.

Teclas:
  flechas          Llevan la manita, 4 píxeles por pulsación; mantenidas, se repiten.
  Espacio, Intro   Sueltan la manita donde está.
  arriba           En la segunda parte: AVANZAR.
  izquierda, derecha
                   En la segunda parte: un cuarto de vuelta a la izquierda, a la derecha (GIRAR).
  F11              Pone y quita la pantalla completa.
  Esc              Sale de la pantalla completa.
  M                Apaga y enciende la voz y los sonidos.
  W                Dónde estoy: la fila y la columna de la manita o de la tortuga.
  Ctrl+G           Pulsadas tres segundos: el rincón de los mayores.

Entorno:
  LABIRINTI_SOUND=0  Empieza con el sonido apagado.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>¡Enseña el camino al perrito Archi, que no sabe salir del laberinto! Agarra la manita con el ratón, y llévala hasta la salida. ¡Si chocas demasiadas veces, a Brumila se le acabará la paciencia!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>¡Enseña el camino al conejo Tapo, que no sabe salir del laberinto! Agarra la manita con el ratón, y llévala hasta la salida.</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>¡Enseña el camino a la tortuga Yiya, que no sabe salir del laberinto! Agarra la manita con el ratón, y llévala hasta la salida. ¡Si chocas demasiadas veces, a Brumila se le acabará la paciencia!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo diez giros!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo once giros!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo dieciséis giros!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>¡Ay! ¡Te has quemado!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>¡No salgas de la pizarra!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>¡Aquí tienes que girar!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>¡Gracias! ¡Lo has hecho genial! Pulsa Reiniciar para jugar otra vez conmigo.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>¡Gracias! Pulsa Reiniciar para jugar otra vez conmigo. ¡Quizás con menos giros!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>Primer laberinto</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Segundo laberinto</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Tercer laberinto</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>Vas por el giro número</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>¡También puedes jugar con las teclas! Las flechas mueven la manita, y la tecla Intro la suelta. Luego, la flecha hacia arriba es avanzar, y las flechas a la izquierda y a la derecha hacen girar.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>¡Muy bien! Ahora repite el mismo camino, pulsando el botón Avanzar. Para cambiar de dirección, elige el sentido del giro, y luego pulsa el botón Girar. ¡Puedes hacer todo el camino con solo</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n giro! ¡Inténtalo!</numerusform>
            <numerusform>%n giros! ¡Inténtalo!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>Un laberinto nuevo</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>¡Lleva la manita hasta la salida, sin tocar las paredes!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Ahora guía al perrito: ¡pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Ahora guía al conejo: ¡pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Ahora guía a la tortuga: ¡pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>Para girar, elige el sentido aquí arriba, ¡y luego pulsa Girar!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>¡Pulsa Avanzar!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>¡Elige el sentido y pulsa Girar!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Avanzar: un paso adelante.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Girar: gira en el sentido elegido.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>Horario: gira como las agujas del reloj.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Antihorario: gira al revés que las agujas del reloj.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Reiniciar: empieza otra vez desde el principio.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Cerrar: se acaba el juego.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Juega a este laberinto.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Pantalla completa: hace el juego más grande, o más pequeño.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Sonido: enciende y apaga la voz.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>La web del juego, para los mayores.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Mira: la tortuga te enseña el camino con menos giros.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>¡Genial!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n giro: ¡justo el mínimo!</numerusform>
            <numerusform>%n giros: ¡justo los menos posibles!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>Has usado</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n giro. Se puede hacer con</numerusform>
            <numerusform>%n giros. Se puede hacer con</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>¡Mira cómo!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Brumila está cansada: ve despacito.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>un paso</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>gira a la derecha</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>gira a la izquierda</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n giro, pero la tortuga chocó con una pared. Sin chocar hacen falta</numerusform>
            <numerusform>%n giros, pero la tortuga chocó con una pared. Sin chocar hacen falta</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>¡Pulsa okey!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Programa: primero pon las cartas en fila, luego la tortuga las sigue.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Pon las cartas en fila para llevar la tortuga a la salida, luego pulsa ¡Ya!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>Esta carta lleva la tortuga contra un muro: ¡cámbiala!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>Cuando las cartas estén listas, pulsa ¡Ya!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>¡También puedes poner las cartas con las teclas! La flecha arriba es avanzar, las flechas izquierda y derecha giran, y la tecla Intro pone en marcha la tortuga.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>Para los mayores</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Vuestra voz</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Cada frase del juego, con la voz del juego y con la vuestra. Grabad cerca del micrófono, en un lugar tranquilo: la grabación se detiene cuando calláis, o tras veinte segundos.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Escuchar la grabación</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>Guardarla igualmente</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Grabando: hablad ahora.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Grabación guardada: el juego dice esta frase con vuestra voz.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>No se oye nada: la grabación no se guarda. Acercaos al micrófono y probad otra vez.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>La grabación está demasiado fuerte y chirría: no se guarda. Alejaos un poco del micrófono y probad otra vez.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>La grabación no se puede guardar en la carpeta de la voz.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>No se puede grabar: falta un micrófono o el servidor de sonido.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Voz completa también con el lector de pantalla</translation>
    </message>
</context>
</TS>
