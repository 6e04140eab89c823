<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Zeig dem Hündchen Arci den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die Geduld!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Zeig dem Hündchen Arci den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die Geduld!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>Zeig dem Hasen Tappo den Weg, er findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus und geh bis zum Ausgang!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Zeig der Schildkröte Gigia den Weg, sie findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die Geduld!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit nur 10 Drehungen!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit nur 11 Drehungen!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit nur 16 Drehungen!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>BRRRR! Das war heiß!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>Bleib auf der Tafel!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>hier musst du drehen!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>hier musst du drehen!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>hier musst du drehen!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>DANKE!! DAS HAST DU SUPER GEMACHT!! DRÜCK AUF „NOCHMAL“, UM WIEDER MIT MIR ZU SPIELEN</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>DANKE!! DRÜCK AUF „NOCHMAL“, UM WIEDER MIT MIR ZU SPIELEN, VIELLEICHT MIT WENIGER DREHUNGEN!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>Erstes Labyrinth</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Zweites Labyrinth</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Drittes Labyrinth</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>Erstes Labyrinth von GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Zweites Labyrinth von GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Drittes Labyrinth von GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>NOCHMAL</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>VOR</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>DREHEN</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>BRUMILLAS GEDULD</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>Das ist Drehung Nummer</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Wähle die Drehrichtung</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Dann drück den Knopf</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation> - (rechts)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (links)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Alles Weitere auf der Website</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>Labyrinthe von GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> – </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Brumilla und ihre Freunde</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Öffnet: %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Beginnt dieses Labyrinth von vorn</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Beendet das Spiel</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>Die Schildkröte macht einen Schritt nach vorn</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>Die Richtung, in die DREHEN die Schildkröte dreht</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>Rechtsherum</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Linksherum</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Pfeil rechtsherum</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Rechtsherum ist gewählt</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Pfeil linksherum</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Linksherum ist gewählt</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>Die Schildkröte dreht sich eine Vierteldrehung in die gewählte Richtung</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>Was jetzt zu tun ist</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Öffnet die Website im Browser</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>Wie oft du DREHEN gedrückt hast</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Trauriges Gesicht</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>Brumilla hat keine Geduld mehr</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Brumillas Geduld</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>Der grüne Balken wird jedes Mal kürzer, wenn die kleine Hand eine Wand berührt</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Rahmen der Geduld</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Tafel des Labyrinths</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Bring die kleine Hand vom Tier bis zum Ausgang, ohne die Wände zu berühren</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Kleine Hand mit Stift</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Lächelndes Gesicht</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>Die kleine Hand hat den Ausgang gefunden</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>Das Hündchen</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>Der Hase</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>Die Schildkröte</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Springt auf den Ausgang, wenn die Schildkröte ihn erreicht</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Ausgang des Labyrinths</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Bring die kleine Hand hierher</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Schildkröte schaut nach oben</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Schildkröte schaut nach unten</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Schildkröte schaut nach rechts</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Schildkröte schaut nach links</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>VOR bringt sie einen Schritt in diese Richtung</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Wand %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>Nicht mit der kleinen Hand berühren</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>Macht das Spiel so groß wie den Bildschirm, oder wieder klein</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Stimme und Töne (Taste M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Schaltet Stimme und Töne an und aus; auch mit der Taste M</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti: unbekannte Option &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti: unerwartetes Argument &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti: --livello braucht die Nummer eines Labyrinths: %1 bis %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti: es gibt kein Labyrinth &apos;%3&apos;: wähle %1 bis %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti: %3 nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti: kein Bildschirm, um das Spiel zu zeigen (ist DISPLAY gesetzt?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>Du kannst auch mit den Tasten spielen! Die Pfeile bewegen die kleine Hand, Enter lässt sie los. Dann ist der Pfeil nach oben VOR, und die Pfeile nach links und rechts drehen.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Wählt die Sprache der Texte und der Stimme</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti: es gibt keine Sprache &apos;%3&apos;: wähle aus %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Labyrinth %1 von GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Labyrinth %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit nur %n Drehung!</numerusform>
            <numerusform>SUPER! Jetzt geh denselben Weg noch einmal und klick dazu auf den Knopf VOR. Um die Richtung zu ändern, wähle die Drehrichtung und drück dann auf den Knopf DREHEN. Du schaffst den ganzen Weg mit nur %n Drehungen!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n Drehung!</numerusform>
            <numerusform>%n Drehungen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>Ein neues Labyrinth</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Öffnet das nächste Labyrinth</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1: Zeile %2, Spalte %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>keine Textdatei, sondern ein Ordner, ein FIFO oder ein Gerät.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>die Datei ist zu groß: höchstens 64 KB.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>die Datei lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>ungültiges Zeichen in einem Feld: nimm ein Leerzeichen, oder T für den Start.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>nach der Zeichnung mit 47 Zeilen dürfen nur leere Zeilen oder Kommentare mit # folgen.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>die Zeichnung ist unvollständig: sie braucht 47 Zeilen, vom Rahmen oben bis zum Rahmen unten.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>eine Wand außerhalb des Gitters: die Zeichnung hat höchstens 37 Spalten.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>hier darf keine Wand stehen: das ist der Platz des Tiers, der kleinen Hand oder des Ausgangs.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>zu viele Wände: höchstens 19 gerade Stücke innerhalb des Rahmens.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>der Start fehlt: schreib T in das Feld unten rechts, Zeile 44 und Spalte 34 der Zeichnung.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>der Start T gehört in das Feld unten rechts, Zeile 44 und Spalte 34 der Zeichnung.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>der Ausgang fehlt: schreib U statt des linken Rands in die Zeilen 38, 40 und 42 der Zeichnung.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>die Schildkröte kann nicht vom Start zum Ausgang kommen.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>die Zeile nennt %4 Drehungen, aber der kürzeste Weg hat %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>nach „rotazioni:“ muss eine Zahl stehen, zum Beispiel „rotazioni: 12“.</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>Hinaus geht es mit %n Drehung.</numerusform>
            <numerusform>Hinaus geht es mit %n Drehungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti: es gibt kein Labyrinth &apos;%3&apos;: wähle eine Zahl von 1 bis 999999 oder eine Datei.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti: --esporta braucht die Nummer eines neuen Labyrinths, 4 bis 999999: nicht &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>Sie hat den Ausgang schon gefunden: jetzt lenk die Schildkröte mit VOR und DREHEN</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Nimm die kleine Hand</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>%n Schritt Luftlinie bis zum Ausgang: VOR bringt sie einen Schritt in diese Richtung</numerusform>
            <numerusform>%n Schritte Luftlinie bis zum Ausgang: VOR bringt sie einen Schritt in diese Richtung</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>Einen Schritt Luftlinie bis zum Ausgang: VOR bringt sie einen Schritt in diese Richtung</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>Bring die kleine Hand bis zum Ausgang, ohne die Wände zu berühren!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Jetzt führ das Hündchen: drück Vor!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Jetzt führ den Hasen: drück Vor!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Jetzt führ die Schildkröte: drück Vor!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>Zum Drehen wähl hier oben die Richtung, dann drück Drehen!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>Drück Vor!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>Wähl die Richtung und drück Drehen!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Vor: ein Schritt nach vorn.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Drehen: dreht in die gewählte Richtung.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>Rechtsherum: dreht sich wie die Zeiger der Uhr.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Linksherum: dreht sich andersherum als die Zeiger der Uhr.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Nochmal: fängt von vorn an.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Ende: schließt das Spiel.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Spiel dieses Labyrinth.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Vollbild: macht das Spiel größer, oder kleiner.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Ton: schaltet die Stimme an und aus.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>Die Website des Spiels, für die Großen.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Schau: die Schildkröte zeigt dir den Weg mit den wenigsten Drehungen.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>Super!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n Drehung: weniger geht nicht!</numerusform>
            <numerusform>%n Drehungen: genau die wenigsten!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>Du hast</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n Drehung gebraucht. Es geht auch mit</numerusform>
            <numerusform>%n Drehungen gebraucht. Es geht auch mit</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>Schau!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Brumilla ist müde: mach ganz langsam.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>ein Schritt</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>dreh nach rechts</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>dreh nach links</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Schau</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Dein Programm</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Klick darauf, um es zu hören</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Deine Drehungen, und die wenigsten möglichen</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti: &apos;%3&apos; lässt sich nicht schreiben: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>der Datei fehlt ein Name</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>ihr Ordner fehlt</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>an ihrer Stelle steht ein symbolischer Link</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>an ihrer Stelle steht eine FIFO</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>an ihrer Stelle steht ein Gerät</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>dort darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n Drehung gebraucht, aber die Schildkröte ist an eine Mauer gestoßen. Ohne Anstoßen braucht es</numerusform>
            <numerusform>%n Drehungen gebraucht, aber die Schildkröte ist an eine Mauer gestoßen. Ohne Anstoßen braucht es</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>Drück OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Rechtsherum</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Linksherum</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Programm: Lege zuerst die Karten in eine Reihe, dann folgt ihnen die Schildkröte.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Lege die Karten in eine Reihe, die die Schildkröte zum Ausgang bringt, dann drücke Los!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>Diese Karte bringt die Schildkröte gegen eine Mauer: Ändere sie!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>Wenn die Karten fertig sind, drücke Los!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>Das beste Programm</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: einen Schritt vorwärts</numerusform>
            <numerusform>%1: %n Schritte vorwärts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: einmal nach links drehen</numerusform>
            <numerusform>%1: %n-mal nach links drehen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: einmal nach rechts drehen</numerusform>
            <numerusform>%1: %n-mal nach rechts drehen</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>trifft eine Mauer</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>nicht nötig</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>Labyrinthe von GIROSFERA: ein Labyrinth zum Ändern und Weitergeben.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>Das Spiel ist im Vollbild</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>Das Spiel ist in einem Fenster</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>Brumillas Geduld hält noch %n Stoß aus</numerusform>
            <numerusform>Brumillas Geduld hält noch %n Stöße aus</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>Die Schildkröte hat dir den Weg fertig gezeigt</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>Mauer vorne</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>Mauer links</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>Mauer rechts</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>keine Mauer vorne oder an den Seiten</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n Schritt bis zum Ausgang auf dem besten Weg</numerusform>
            <numerusform>%n Schritte bis zum Ausgang auf dem besten Weg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>mit %n Drehung</numerusform>
            <numerusform>mit %n Drehungen</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>von hier führt kein Weg zum Ausgang, ohne die Mauern zu berühren</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Wo bin ich</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>Die Labyrinthe der Lehrkraft, im Ordner %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>Der Ordner hat noch kein Labyrinth (.txt-Dateien).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>Das Spiel öffnet sie nicht: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>Zeile %2, Spalte %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>und %n weitere Datei, nicht aufgeführt</numerusform>
            <numerusform>und %n weitere Dateien, nicht aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Ein Labyrinth zeichnen</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Beginnen mit:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Datei der Lehrkraft</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>Kein Weg hinaus: Die Schildkröte kommt vom Start nicht zum Ausgang.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n gerade Wand, höchstens 19</numerusform>
            <numerusform>%n gerade Wände, höchstens 19</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>Noch nicht zu speichern: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n Wandstück passt nicht ins Gitter (der Platz des Tiers und der Ausgang) und wurde entfernt.</numerusform>
            <numerusform>%n Wandstücke passen nicht ins Gitter (der Platz des Tiers und der Ausgang) und wurden entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>Gespeichert in %1: Es ist in der Reihe der Labyrinthe.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>%1 lässt sich nicht speichern: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>Gitter des Labyrinths</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>Mit der Maus: auf eine Linie zwischen zwei Feldern klicken oder ziehen. Mit den Tasten: Pfeile bewegen den Cursor, R dreht ihn, Leertaste setzt oder entfernt die Wand, Strg+Z macht rückgängig.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>zwischen Reihe %1 und Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>zwischen Spalte %1 und Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti: --stampa, --stampa-tappeto und --esporta brauchen auch den Namen der Datei, die sie schreiben sollen.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Karten zum Ausschneiden</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Schneide an den gestrichelten Linien entlang.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Matte: Seite %1 von %2, Reihe %3, Spalte %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Hier schließt Seite %1 an</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Schneide an den Eckmarken entlang und klebe die Seiten mit Klebeband zusammen. Jedes Quadrat ist ein Schritt: 15 cm.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n A4-Seite</numerusform>
            <numerusform>%n A4-Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>Die Matte misst %1 m mal %2 m.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Drucken für die Klasse</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>Das Labyrinth mit den Schritten</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Bodenmatte</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>Das letzte Programm und sein Labyrinth</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>Noch kein Programm: Wenn die Schildkröte den Ausgang erreicht, steht ihr Programm hier.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>Erste Spalte</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Letzte Spalte</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>Erste Reihe</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Letzte Reihe</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>Nicht gespeichert in %1: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti: &apos;%3&apos; ist kein Bereich: schreib zwei Zahlen, zum Beispiel 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti: &apos;%3&apos; geht über das Labyrinth hinaus, das von 1 bis %5 reicht.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti: %3 gilt nur mit --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: Die Matte hat %n A4-Seite.</numerusform>
            <numerusform>labirinti: Die Matte hat %n A4-Seiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>Du kannst die Karten auch mit den Tasten legen! Der Pfeil nach oben ist vorwärts, die Pfeile nach links und rechts drehen, Enter lässt die Schildkröte loslaufen.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Halte sie mit der Maus gedrückt, oder bring sie mit den Pfeilen, bis zum Ausgang</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>hält noch %n Stoß aus</numerusform>
            <numerusform>hält noch %n Stöße aus</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>DREHEN dreht die Schildkröte im Uhrzeigersinn. Die Pfeile bleiben die des Spiels: nach oben ist VOR, links und rechts drehen; nach unten geht zur anderen Richtung, und die Leertaste wählt sie.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>DREHEN dreht die Schildkröte gegen den Uhrzeigersinn. Die Pfeile bleiben die des Spiels: nach oben ist VOR, links und rechts drehen; nach unten geht zur anderen Richtung, und die Leertaste wählt sie.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>Was jetzt zu tun ist: bring die kleine Hand mit der Maus oder mit den Pfeilen, und Enter lässt sie los.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>Für die Großen</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Eure Stimme</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Jeder Satz des Spiels, mit der Stimme des Spiels und mit eurer. Nehmt nahe am Mikrofon auf, an einem ruhigen Ort: die Aufnahme hält an, wenn ihr schweigt, oder nach 20 Sekunden.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Aufnahme anhören</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>Trotzdem behalten</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Aufnahme läuft: sprecht jetzt.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Aufnahme gespeichert: das Spiel sagt diesen Satz mit eurer Stimme.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>Man hört nichts: die Aufnahme wird nicht behalten. Geht näher an das Mikrofon und versucht es noch einmal.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>Die Aufnahme ist zu laut und kratzt: sie wird nicht behalten. Geht ein wenig weiter vom Mikrofon weg und versucht es noch einmal.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>Die Aufnahme kann im Ordner der Stimme nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>Aufnehmen geht nicht: es fehlt ein Mikrofon oder der Tonserver.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Volle Stimme auch mit dem Bildschirmleser</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>Du bist dran, %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Jetzt ist dran: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>Kein Kind ist da</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>Ein Kind nach dem anderen an der Tafel. Die Namen bleiben nur im Speicher des Spiels: Ist das Spiel geschlossen, bleibt keine Spur davon.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Sprache zu Hause</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>wie die Klasse</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Nicht da</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>die drei Labyrinthe</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>alle mit derselben Nummer</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>alle mit der Datei der Lehrkraft</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>jedes Mal ein neues Labyrinth, ab der Nummer</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Anfangen</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Weitergeben</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>Stunde beenden</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Tabelle vorlesen</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>Die Tabelle der Klasse</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Drehungen</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Wenigste</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Stöße</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Runde Nr.</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1: Labyrinthe %2, Drehungen %3, wenigste %4, Stöße %5, Sterne %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>Geschrieben: %1 und %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>Ein Name, der mit = + - @ beginnt, steht in der CSV-Datei mit einem Apostroph davor, damit die Tabellenkalkulation ihn nicht für eine Formel hält.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>Die Stunde beenden? Die Tabelle wird nirgends aufbewahrt: zuerst exportieren?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>Ohne Export beenden</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Labyrinthe: die Klasse vom %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 mit der %2 Schleife</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>roten</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>orangen</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>gelben</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>grünen</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>hellblauen</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>blauen</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosafarbenen</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>braunen</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Zurück zur Klasse</translation>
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
        <translation>Aufruf: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|DATEI] [--lingua CODE]
        labirinti --stampa N|DATEI SEITE.pdf
        labirinti --esporta N DATEI.txt
        labirinti --stampa-carte KARTEN.pdf
        labirinti --stampa-tappeto N|DATEI [--colonne VON-BIS] [--righe VON-BIS] MATTE.pdf
        labirinti --grandi
        labirinti --help | --version
Labyrinthe für kleine Kinder: den Weg hinaus zeichnen, dann die Schildkröte lenken.

Optionen:
  -h, --help       Zeigt diese Hilfe und endet.
  -v, --version    Zeigt die Version und endet.
  --fullscreen     Startet im Vollbild.
  --programma      Startet im Programm-Modus: erst die Karten, dann folgt ihnen die Schildkröte.
  --grandi         Öffnet die Ecke für die Großen: die eigene Stimme aufnehmen und mehr.
  --classe         Startet mit der Klassenseite: Die Kinder spielen der Reihe nach.
  --livello N      Öffnet zuerst das Labyrinth N (%1 bis %2).
  --lingua CODE    Startet in dieser Sprache: %4.
  --labirinto N|DATEI
                   Öffnet zuerst das Labyrinth N (1 bis 999999) oder die Datei einer Lehrkraft.
  --stampa N|DATEI SEITE.pdf
                   Schreibt das Labyrinth auf eine A4-Seite zum Ausdrucken und endet.
  --esporta N DATEI.txt
                   Schreibt das neue Labyrinth N als Datei für Lehrkräfte und endet.
  --stampa-carte KARTEN.pdf
                   Schreibt ein Blatt Karten zum Ausschneiden (vorwärts, nach links
                   drehen, nach rechts drehen) und endet.
  --stampa-tappeto N|DATEI MATTE.pdf
                   Schreibt das Labyrinth als Bodenmatte, 15 cm je Schritt, auf
                   nummerierte A4-Seiten zum Zusammenfügen und endet.
  --colonne VON-BIS
                   Mit --stampa-tappeto: nur diese Spalten, zum Beispiel 1-6.
  --righe VON-BIS  Mit --stampa-tappeto: nur diese Reihen, zum Beispiel 15-23.

Tasten:
  Pfeiltasten      Bewegen die kleine Hand um 4 Pixel pro Druck; gedrückt gehalten, immer weiter.
  Leertaste, Enter Lassen die kleine Hand los, wo sie gerade ist.
  hoch             Im zweiten Teil: VOR.
  links, rechts    Im zweiten Teil: eine Vierteldrehung nach links, nach rechts (DREHEN).
  F11              Vollbild an und aus.
  Esc              Verlässt das Vollbild.
  M                Stimme und Töne aus und an.
  W                Wo bin ich: Zeile und Spalte der kleinen Hand oder der Schildkröte.
  Ctrl+G           Drei Sekunden lang gedrückt: die Ecke für die Großen.

Umgebung:
  LABIRINTI_SOUND=0  Startet mit ausgeschaltetem Ton.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>Zeig dem Hündchen Artschi den Weg, es findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus, und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die Geduld!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>Zeig dem Hasen Tappo den Weg, er findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus, und geh bis zum Ausgang!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>Zeig der Schildkröte Dschidscha den Weg, sie findet nicht aus dem Labyrinth heraus! Nimm die kleine Hand mit der Maus, und geh bis zum Ausgang! Wenn du zu oft gegen die Wände stößt, verliert Brumilla die Geduld!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit nur zehn Drehungen!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit nur elf Drehungen!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit nur sechzehn Drehungen!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>Autsch! Das war heiß!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>Bleib auf der Tafel!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>Hier musst du drehen!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>Danke! Das hast du super gemacht! Drück auf Nochmal, um wieder mit mir zu spielen.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>Danke! Drück auf Nochmal, um wieder mit mir zu spielen. Vielleicht mit weniger Drehungen!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>Erstes Labyrinth</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Zweites Labyrinth</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Drittes Labyrinth</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>Das ist Drehung Nummer</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>Du kannst auch mit den Tasten spielen! Die Pfeile bewegen die kleine Hand, und die Eingabetaste lässt sie los. Dann ist der Pfeil nach oben vor, und die Pfeile nach links und rechts drehen.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>Super! Jetzt geh denselben Weg noch einmal, und klick dazu auf den Knopf Vor. Um die Richtung zu ändern, wähle die Drehrichtung, und drück dann auf den Knopf Drehen. Du schaffst den ganzen Weg mit nur</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n Drehung!</numerusform>
            <numerusform>%n Drehungen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>Ein neues Labyrinth</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>Bring die kleine Hand bis zum Ausgang, ohne die Wände zu berühren!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Jetzt führ das Hündchen: drück Vor!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Jetzt führ den Hasen: drück Vor!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Jetzt führ die Schildkröte: drück Vor!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>Zum Drehen wähl hier oben die Richtung, dann drück Drehen!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>Drück Vor!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>Wähl die Richtung und drück Drehen!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Vor: ein Schritt nach vorn.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Drehen: dreht in die gewählte Richtung.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>Rechtsherum: dreht sich wie die Zeiger der Uhr.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Linksherum: dreht sich andersherum als die Zeiger der Uhr.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Nochmal: fängt von vorn an.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Ende: schließt das Spiel.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Spiel dieses Labyrinth.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Vollbild: macht das Spiel größer, oder kleiner.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Ton: schaltet die Stimme an und aus.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>Die Website des Spiels, für die Großen.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Schau: die Schildkröte zeigt dir den Weg mit den wenigsten Drehungen.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>Super!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n Drehung: weniger geht nicht!</numerusform>
            <numerusform>%n Drehungen: genau die wenigsten!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>Du hast</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n Drehung gebraucht. Es geht auch mit</numerusform>
            <numerusform>%n Drehungen gebraucht. Es geht auch mit</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>Schau!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Brumilla ist müde: mach ganz langsam.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>ein Schritt</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>dreh nach rechts</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>dreh nach links</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n Drehung gebraucht, aber die Schildkröte ist an eine Mauer gestoßen. Ohne Anstoßen braucht es</numerusform>
            <numerusform>%n Drehungen gebraucht, aber die Schildkröte ist an eine Mauer gestoßen. Ohne Anstoßen braucht es</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>Drück okay!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>Rechtsherum</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Linksherum</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Programm: Lege zuerst die Karten in eine Reihe, dann folgt ihnen die Schildkröte.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Lege die Karten in eine Reihe, die die Schildkröte zum Ausgang bringt, dann drücke Los!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>Diese Karte bringt die Schildkröte gegen eine Mauer: Ändere sie!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>Wenn die Karten fertig sind, drücke Los!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>Du kannst die Karten auch mit den Tasten legen! Der Pfeil nach oben ist vorwärts, die Pfeile nach links und rechts drehen, und die Eingabetaste lässt die Schildkröte loslaufen.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>Für die Großen</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Eure Stimme</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Jeder Satz des Spiels, mit der Stimme des Spiels und mit eurer. Nehmt nahe am Mikrofon auf, an einem ruhigen Ort: die Aufnahme hält an, wenn ihr schweigt, oder nach zwanzig Sekunden.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Aufnahme anhören</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>Trotzdem behalten</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Aufnahme läuft: sprecht jetzt.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Aufnahme gespeichert: das Spiel sagt diesen Satz mit eurer Stimme.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>Man hört nichts: die Aufnahme wird nicht behalten. Geht näher an das Mikrofon und versucht es noch einmal.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>Die Aufnahme ist zu laut und kratzt: sie wird nicht behalten. Geht ein wenig weiter vom Mikrofon weg und versucht es noch einmal.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>Die Aufnahme kann im Ordner der Stimme nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>Aufnehmen geht nicht: es fehlt ein Mikrofon oder der Tonserver.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Volle Stimme auch mit dem Bildschirmleser</translation>
    </message>
</context>
</TS>
