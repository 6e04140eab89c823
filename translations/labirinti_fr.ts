<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Montre le chemin au petit chien Arci, qui ne sait pas sortir du labyrinthe&#xa0;! Attrape la petite main avec la souris et va jusqu&apos;à la sortie&#xa0;! Si tu te cognes trop souvent, Brumilla va perdre patience&#xa0;!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Montre le chemin au petit chien Arci, qui ne sait pas sortir du labyrinthe&#xa0;! Attrape la petite main avec la souris et va jusqu&apos;à la sortie&#xa0;! Si tu te cognes trop souvent, Brumilla va perdre patience&#xa0;!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>Montre le chemin au lapin Tappo, qui ne sait pas sortir du labyrinthe&#xa0;! Attrape la petite main avec la souris et va jusqu&apos;à la sortie&#xa0;!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Montre le chemin à la tortue Gigia, qui ne sait pas sortir du labyrinthe&#xa0;! Attrape la petite main avec la souris et va jusqu&apos;à la sortie&#xa0;! Si tu te cognes trop souvent, Brumilla va perdre patience&#xa0;!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>BRAVO&#xa0;! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le chemin avec seulement 10 rotations&#xa0;!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>BRAVO&#xa0;! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le chemin avec seulement 11 rotations&#xa0;!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>BRAVO&#xa0;! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le chemin avec seulement 16 rotations&#xa0;!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>BRRRR&#xa0;! ça brûle&#xa0;!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>Ne sors pas du tableau&#xa0;!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>ici, tu dois tourner&#xa0;!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>ici, tu dois tourner&#xa0;!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>ici, tu dois tourner&#xa0;!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>MERCI&#xa0;!! TU AS TRÈS BIEN JOUÉ&#xa0;!! APPUIE SUR RECOMMENCE POUR JOUER ENCORE AVEC MOI</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>MERCI&#xa0;!! APPUIE SUR RECOMMENCE POUR JOUER ENCORE AVEC MOI, ET ESSAIE AVEC MOINS DE ROTATIONS&#xa0;!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>Labyrinthe 1</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Labyrinthe 2</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Labyrinthe 3</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>Premier labyrinthe de GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Deuxième labyrinthe de GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Troisième labyrinthe de GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>RECOMMENCE</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>AVANCE</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>TOURNE</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>PATIENCE DE BRUMILLA</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>Tu en es à la rotation</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Choisis le sens de rotation</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Puis appuie sur le bouton</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation> - (droite)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (gauche)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Tout savoir sur le site</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>Labyrinthes de GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> - de </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Brumilla et ses amis</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Ouvre le %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Recommence ce labyrinthe depuis le début</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Ferme le jeu</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>La tortue fait un pas en avant</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>Le sens dans lequel TOURNE fait tourner la tortue</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Flèche horaire</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Le sens horaire est choisi</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Flèche antihoraire</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Le sens antihoraire est choisi</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>La tortue fait un quart de tour dans le sens choisi</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>Que faire maintenant</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Ouvre le site dans le navigateur</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>Combien de fois tu as appuyé sur TOURNE</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Visage triste</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>Brumilla n&apos;a plus de patience</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Patience de Brumilla</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>La barre verte raccourcit chaque fois que la petite main touche un mur</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Cadre de la patience</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Tableau du labyrinthe</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Emmène la petite main de l&apos;animal jusqu&apos;à la sortie sans toucher les murs</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Petite main avec un crayon</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Visage souriant</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>La petite main a trouvé la sortie</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>Le petit chien</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>Le lapin</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>La tortue</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Saute sur la sortie quand la tortue y arrive</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Sortie du labyrinthe</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Amène la petite main ici</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Tortue tournée vers le haut</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Tortue tournée vers le bas</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Tortue tournée vers la droite</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Tortue tournée vers la gauche</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>AVANCE la fait avancer d&apos;un pas dans cette direction</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Mur %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>Ne le touche pas avec la petite main</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>Agrandit le jeu à tout l&apos;écran, ou le rapetisse</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Voix et sons (touche M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Active et coupe la voix et les sons ; aussi la touche M</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti : option inconnue &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti : argument inattendu &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti : --livello demande le numéro d&apos;un labyrinthe : de %1 à %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti : il n&apos;y a pas de labyrinthe &apos;%3&apos; : choisis de %1 à %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti : %3 ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti : aucun écran pour afficher le jeu (DISPLAY est-il défini ?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>Tu peux aussi jouer avec les touches&#xa0;! Les flèches bougent la petite main, Entrée la lâche. Ensuite la flèche du haut, c&apos;est AVANCE, et les flèches gauche et droite font tourner.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Choisit la langue des textes et de la voix</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti : il n&apos;y a pas de langue &apos;%3&apos; : choisis parmi %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Labyrinthe %1 de GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Labyrinthe %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>BRAVO&#xa0;! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le chemin avec seulement %n rotation !</numerusform>
            <numerusform>BRAVO&#xa0;! Maintenant, refais le même chemin en cliquant sur le bouton AVANCE. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton TOURNE. Tu peux faire tout le chemin avec seulement %n rotations !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n rotation !</numerusform>
            <numerusform>%n rotations !</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>Un nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Ouvre le labyrinthe suivant</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1 : ligne %2, colonne %3 : </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>ce n&apos;est pas un fichier texte, mais un dossier, une fifo ou un périphérique.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>le fichier est trop gros : 64 Ko au maximum.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>caractère non valable dans une case : mets une espace, ou T pour le départ.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>après le dessin de 47 lignes, il ne peut y avoir que des lignes vides ou des commentaires avec #.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>le dessin est incomplet : il faut 47 lignes, du cadre du haut à celui du bas.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>un mur hors de la grille : le dessin a au plus 37 colonnes.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>ici, il ne peut pas y avoir de mur : c&apos;est la place de l&apos;animal, de la petite main ou de la sortie.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>trop de murs : au plus 19 segments droits à l&apos;intérieur du cadre.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>le départ manque : écris T dans la case en bas à droite, ligne 44 et colonne 34 du dessin.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>le départ T va dans la case en bas à droite, ligne 44 et colonne 34 du dessin.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>la sortie manque : écris U à la place du bord gauche aux lignes 38, 40 et 42 du dessin.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>la tortue ne peut pas aller du départ à la sortie.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>la ligne dit %4 rotations, mais le chemin le plus court en a %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>après «&#xa0;rotazioni:&#xa0;» il faut un nombre, par exemple «&#xa0;rotazioni: 12&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>On sort avec %n rotation.</numerusform>
            <numerusform>On sort avec %n rotations.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti : il n&apos;y a pas de labyrinthe &apos;%3&apos; : choisis un nombre de 1 à 999999 ou un fichier.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti : --esporta demande le numéro d&apos;un nouveau labyrinthe, de 4 à 999999 : pas &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>Elle a déjà trouvé la sortie&#xa0;: maintenant, guide la tortue avec AVANCE et TOURNE</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Attrape la petite main</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>À %n pas de la sortie à vol d&apos;oiseau : AVANCE la fait avancer d&apos;un pas dans cette direction</numerusform>
            <numerusform>À %n pas de la sortie à vol d&apos;oiseau : AVANCE la fait avancer d&apos;un pas dans cette direction</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>À un pas de la sortie à vol d&apos;oiseau&#xa0;: AVANCE la fait avancer d&apos;un pas dans cette direction</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>Emmène la petite main jusqu&apos;à la sortie, sans toucher les murs&#xa0;!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Maintenant, guide le petit chien&#xa0;: appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Maintenant, guide le lapin&#xa0;: appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Maintenant, guide la tortue&#xa0;: appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>Pour tourner, choisis le sens ici en haut, puis appuie sur Tourne&#xa0;!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>Appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>Choisis le sens et appuie sur Tourne&#xa0;!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Avance&#xa0;: un pas en avant.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Tourne&#xa0;: tourne dans le sens choisi.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>Sens horaire&#xa0;: tourne comme les aiguilles d&apos;une montre.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Sens antihoraire&#xa0;: tourne dans le sens inverse des aiguilles d&apos;une montre.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Recommence&#xa0;: on reprend depuis le début.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Quitter&#xa0;: ferme le jeu.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Joue à ce labyrinthe.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Plein écran&#xa0;: rend le jeu plus grand, ou plus petit.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Son&#xa0;: active et coupe la voix.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>Le site du jeu, pour les grands.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Regarde&#xa0;: la tortue te montre le chemin avec le moins de rotations.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n rotation : c&apos;est le minimum !</numerusform>
            <numerusform>%n rotations : c&apos;est le minimum !</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>Tu as fait</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n rotation. On peut le faire avec</numerusform>
            <numerusform>%n rotations. On peut le faire avec</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>Regarde&#xa0;!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Brumilla est fatiguée&#xa0;: vas-y tout doucement.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>un pas en avant</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n pas en avant</numerusform>
            <numerusform>%n pas en avant</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>tourne à droite</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>tourne à gauche</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Regarde</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Ton programme</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Clique dessus pour l&apos;entendre</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Tes rotations, et le moins possible</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti : impossible d&apos;écrire &apos;%3&apos; : %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>le fichier n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>un lien symbolique est à sa place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>une fifo est à sa place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>un dossier est à sa place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>un périphérique est à sa place</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>il est interdit d&apos;écrire là</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>le disque est plein</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n rotation, mais la tortue a heurté un mur. Sans heurter il en faut</numerusform>
            <numerusform>%n rotations, mais la tortue a heurté un mur. Sans heurter il en faut</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>Appuie sur OK !</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Tourne</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Recommence</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Programme : d&apos;abord aligne les cartes, puis la tortue les suit.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Aligne les cartes pour mener la tortue à la sortie, puis appuie sur Go !</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>Go !</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrête</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Enlever</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>Cette carte envoie la tortue contre un mur : change-la !</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>Quand les cartes sont prêtes, appuie sur Go !</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Tourne à gauche</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Tourne à droite</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>Le meilleur programme</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1 : avance d&apos;un pas</numerusform>
            <numerusform>%1 : avance de %n pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1 : tourne à gauche une fois</numerusform>
            <numerusform>%1 : tourne à gauche %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1 : tourne à droite une fois</numerusform>
            <numerusform>%1 : tourne à droite %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>rencontre un mur</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>en marche</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>pas nécessaire</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>Labyrinthes de GIROSFERA : un labyrinthe à modifier et à partager.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>Le jeu est en plein écran</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>Le jeu est dans une fenêtre</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>La patience de Brumilla tient encore %n choc</numerusform>
            <numerusform>La patience de Brumilla tient encore %n chocs</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>La tortue a fini de te montrer le chemin</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>mur devant</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>mur à gauche</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>mur à droite</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>aucun mur devant ni sur les côtés</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n pas jusqu&apos;à la sortie par le meilleur chemin</numerusform>
            <numerusform>%n pas jusqu&apos;à la sortie par le meilleur chemin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>avec %n rotation</numerusform>
            <numerusform>avec %n rotations</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>d&apos;ici aucun chemin ne mène à la sortie sans toucher les murs</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Où suis-je</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Labyrinthes</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>Les labyrinthes de l&apos;enseignant, dans le dossier %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>Le dossier n&apos;a encore aucun labyrinthe (fichiers .txt).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>Le jeu ne l&apos;ouvre pas : %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>ligne %2, colonne %3 : </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>et %n autre fichier, non listé</numerusform>
            <numerusform>et %n autres fichiers, non listés</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Dessiner un labyrinthe</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Commencer par :</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Fichier de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>On ne sort pas : la tortue ne peut pas aller du départ à la sortie.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n mur droit, 19 au plus</numerusform>
            <numerusform>%n murs droits, 19 au plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>On ne peut pas encore l&apos;enregistrer : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n morceau de mur n&apos;entre pas dans la grille (la place de l&apos;animal et la sortie) et a été enlevé.</numerusform>
            <numerusform>%n morceaux de mur n&apos;entrent pas dans la grille (la place de l&apos;animal et la sortie) et ont été enlevés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>Enregistré dans %1 : il est dans la file des labyrinthes.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1 : %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Retour à la liste</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>Grille du labyrinthe</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>À la souris : cliquez ou glissez sur une ligne entre deux cases. Au clavier : les flèches déplacent le curseur, R le tourne, Espace met ou enlève le mur, Ctrl+Z annule.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>entre la rangée %1 et la rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>entre la colonne %1 et la colonne %2, rangée %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti : --stampa, --stampa-tappeto et --esporta demandent aussi le nom du fichier à écrire.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Cartes à découper</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Découpe le long des pointillés.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Tapis : page %1 sur %2, rangée %3, colonne %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Ici se joint la page %1</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Coupe le long des repères aux coins, assemble les pages avec du ruban adhésif. Chaque carré est un pas : 15 cm.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n page A4</numerusform>
            <numerusform>%n pages A4</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>Le tapis mesure %1 m sur %2 m.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Imprimer pour la classe</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>Le labyrinthe avec les pas</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Tapis de sol</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>Le dernier programme et son labyrinthe</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>Pas encore de programme : quand la tortue arrive à la sortie, son programme est ici.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>Première colonne</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Dernière colonne</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>Première rangée</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Dernière rangée</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>Pas enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti : &apos;%3&apos; n&apos;est pas un intervalle : écris deux nombres, par exemple 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti : &apos;%3&apos; sort du labyrinthe, qui va de 1 à %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti : %3 ne va qu&apos;avec --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti : le tapis tient sur %n page A4.</numerusform>
            <numerusform>labirinti : le tapis tient sur %n pages A4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>Tu peux aussi poser les cartes avec les touches ! La flèche du haut fait avancer, les flèches gauche et droite font tourner, Entrée fait partir la tortue.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Garde-la appuyée avec la souris, ou emmène-la avec les flèches, jusqu&apos;à la sortie</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>tient encore %n choc</numerusform>
            <numerusform>tient encore %n chocs</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>TOURNE fait tourner la tortue dans le sens horaire. Les flèches restent celles du jeu&#xa0;: haut, c&apos;est AVANCE, gauche et droite font tourner&#xa0;; bas passe à l&apos;autre sens et Espace le choisit.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>TOURNE fait tourner la tortue dans le sens antihoraire. Les flèches restent celles du jeu&#xa0;: haut, c&apos;est AVANCE, gauche et droite font tourner&#xa0;; bas passe à l&apos;autre sens et Espace le choisit.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>Que faire maintenant&#xa0;: emmène la petite main avec la souris ou avec les flèches, et Entrée la lâche.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>Pour les grands</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Votre voix</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Chaque phrase du jeu, avec la voix du jeu et avec la vôtre. Enregistrez près du micro, dans un endroit calme : l&apos;enregistrement s&apos;arrête quand vous vous taisez, ou après 20 secondes.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Écouter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>La garder quand même</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Enregistrement en cours : parlez maintenant.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Enregistrement gardé : le jeu dit cette phrase avec votre voix.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>On n&apos;entend rien : l&apos;enregistrement n&apos;est pas gardé. Approchez-vous du micro et réessayez.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>L&apos;enregistrement est trop fort et grésille : il n&apos;est pas gardé. Éloignez-vous un peu du micro et réessayez.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>L&apos;enregistrement ne peut pas être gardé dans le dossier de la voix.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>Impossible d&apos;enregistrer : il manque un micro ou le serveur de son.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Voix entière même avec le lecteur d&apos;écran</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>À toi, %1 !</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Maintenant, c’est à : %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>Aucun enfant présent</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>Un enfant à la fois au tableau. Les prénoms restent seulement dans la mémoire du jeu : le jeu fermé, il n’en reste aucune trace.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Langue de la maison</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>comme la classe</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>les trois labyrinthes</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>tous au même numéro</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>tous au fichier de la maîtresse</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>un nouveau labyrinthe à chaque fois, à partir du numéro</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Passer le tour</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>Finir la séance</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Lire le tableau</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>Le tableau de la classe</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Rotations</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Chocs</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Tour n°</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1 : labyrinthes %2, rotations %3, minimum %4, chocs %5, étoiles %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>Écrits : %1 et %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>Un prénom qui commence par = + - @ est écrit dans le CSV avec une apostrophe devant, pour que le tableur ne le prenne pas pour une formule.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>Finir la séance ? Le tableau n’est gardé nulle part : l’exporter d’abord ?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>Finir sans exporter</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Labyrinthes : la classe du %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 au nœud %2</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Retour à la classe</translation>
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
        <translation>Utilisation : labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FICHIER] [--lingua CODE]
              labirinti --stampa N|FICHIER PAGE.pdf
              labirinti --esporta N FICHIER.txt
              labirinti --stampa-carte CARTES.pdf
              labirinti --stampa-tappeto N|FICHIER [--colonne DE-À] [--righe DE-À] TAPIS.pdf
              labirinti --grandi
              labirinti --help | --version
Des labyrinthes pour les petits : trace le chemin de sortie, puis guide la tortue.

Options :
  -h, --help       Affiche cette aide et s&apos;arrête.
  -v, --version    Affiche la version et s&apos;arrête.
  --fullscreen     Démarre en plein écran.
  --programma      Démarre en mode programme : d&apos;abord les cartes, puis la tortue les suit.
  --grandi         Ouvre le coin des grands : enregistrer sa propre voix, et plus.
  --classe         Démarre avec la page de la classe : les enfants jouent chacun à son tour.
  --livello N      Ouvre d&apos;abord le labyrinthe N (de %1 à %2).
  --lingua CODE    Démarre dans cette langue : %4.
  --labirinto N|FICHIER
                   Ouvre d&apos;abord le labyrinthe N (de 1 à 999999), ou le fichier d&apos;un enseignant.
  --stampa N|FICHIER PAGE.pdf
                   Écrit le labyrinthe sur une page A4 à imprimer, et s&apos;arrête.
  --esporta N FICHIER.txt
                   Écrit le nouveau labyrinthe N comme fichier d&apos;enseignant, et s&apos;arrête.
  --stampa-carte CARTES.pdf
                   Écrit une feuille de cartes à découper (avance, tourne à gauche,
                   tourne à droite), et s&apos;arrête.
  --stampa-tappeto N|FICHIER TAPIS.pdf
                   Écrit le labyrinthe comme tapis de sol, 15 cm par pas, sur des pages
                   A4 numérotées à assembler, et s&apos;arrête.
  --colonne DE-À   Avec --stampa-tappeto : seulement ces colonnes, par exemple 1-6.
  --righe DE-À     Avec --stampa-tappeto : seulement ces rangées, par exemple 15-23.

Touches :
  flèches          Déplacent la petite main de 4 pixels à chaque appui ; maintenues, elles se répètent.
  Espace, Entrée   Lâchent la petite main là où elle est.
  haut             Dans la deuxième partie : AVANCE.
  gauche, droite   Dans la deuxième partie : un quart de tour à gauche, à droite (TOURNE).
  F11              Passe au plein écran, et en revient.
  Échap            Quitte le plein écran.
  M                Coupe et remet la voix et les sons.
  W                Où suis-je : la ligne et la colonne de la petite main ou de la tortue.
  Ctrl+G           Maintenues trois secondes : le coin des grands.

Environnement :
  LABIRINTI_SOUND=0  Démarre avec le son coupé.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>Montre le chemin au petit chien Artchi, qui ne sait pas sortir du labirinte&#xa0;! Attrape la petite main avec la souris, et va jusqu&apos;à la sortie&#xa0;! Si tu te cognes trop souvent, Broumila va perdre patience&#xa0;!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>Montre le chemin au lapin Tappo, qui ne sait pas sortir du labirinte&#xa0;! Attrape la petite main avec la souris, et va jusqu&apos;à la sortie&#xa0;!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>Montre le chemin à la tortue Djidja, qui ne sait pas sortir du labirinte&#xa0;! Attrape la petite main avec la souris, et va jusqu&apos;à la sortie&#xa0;! Si tu te cognes trop souvent, Broumila va perdre patience&#xa0;!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>Bravo&#xa0;! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le chemin avec seulement dix rotations&#xa0;!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>Bravo&#xa0;! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le chemin avec seulement onze rotations&#xa0;!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>Bravo&#xa0;! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le chemin avec seulement seize rotations&#xa0;!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>Brruu&#xa0;! Ça brûle&#xa0;!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>Ne sors pas du tableau&#xa0;!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>Ici, tu dois tourner&#xa0;!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>Merci&#xa0;! Tu as très bien joué&#xa0;! Appuie sur Recommence pour jouer encore avec moi.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>Merci&#xa0;! Appuie sur Recommence pour jouer encore avec moi. Et essaie avec moins de rotations&#xa0;!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>Labirinte un</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Labirinte deux</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Labirinte trois</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>Tu en es à la rotation numéro</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>Tu peux aussi jouer avec les touches ! Les flèches bougent la petite main, et la touche Entrée la lâche. Ensuite, la flèche du haut, c&apos;est avance, et les flèches gauche et droite font tourner.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>Bravo&#xa0;! Maintenant, refais le même chemin, en cliquant sur le bouton Avance. Pour changer de direction, choisis le sens de rotation, puis appuie sur le bouton Tourne. Tu peux faire tout le chemin avec seulement</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n rotation !</numerusform>
            <numerusform>%n rotations !</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>Un nouveau labirinte</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>Emmène la petite main jusqu&apos;à la sortie, sans toucher les murs&#xa0;!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Maintenant, guide le petit chien&#xa0;: appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Maintenant, guide le lapin&#xa0;: appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Maintenant, guide la tortue&#xa0;: appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>Pour tourner, choisis le sens ici en haut, puis appuie sur Tourne&#xa0;!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>Appuie sur Avance&#xa0;!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>Choisis le sens et appuie sur Tourne&#xa0;!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Avance&#xa0;: un pas en avant.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Tourne&#xa0;: tourne dans le sens choisi.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>Sens horaire&#xa0;: tourne comme les aiguilles d&apos;une montre.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Sens antihoraire&#xa0;: tourne dans le sens inverse des aiguilles d&apos;une montre.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Recommence&#xa0;: on reprend depuis le début.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Quitter&#xa0;: ferme le jeu.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Joue à ce labirinte.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Plein écran&#xa0;: rend le jeu plus grand, ou plus petit.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Son&#xa0;: active et coupe la voix.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>Le site du jeu, pour les grands.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Regarde&#xa0;: la tortue te montre le chemin avec le moins de rotations.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n rotation : c&apos;est le minimum !</numerusform>
            <numerusform>%n rotations : c&apos;est le minimum !</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>Tu as fait</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n rotation. On peut le faire avec</numerusform>
            <numerusform>%n rotations. On peut le faire avec</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>Regarde&#xa0;!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Broumila est fatiguée&#xa0;: vas-y tout doucement.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>un pas en avant</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n pas en avant</numerusform>
            <numerusform>%n pas en avant</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>tourne à droite</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>tourne à gauche</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n rotation, mais la tortue a heurté un mur. Sans heurter il en faut</numerusform>
            <numerusform>%n rotations, mais la tortue a heurté un mur. Sans heurter il en faut</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>Appuie sur okay !</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Tourne</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Recommence</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Programme : d&apos;abord aligne les cartes, puis la tortue les suit.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Aligne les cartes pour mener la tortue à la sortie, puis appuie sur Go !</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>Cette carte envoie la tortue contre un mur : change-la !</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>Quand les cartes sont prêtes, appuie sur Go !</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>Tu peux aussi poser les cartes avec les touches ! La flèche du haut fait avancer, les flèches gauche et droite font tourner, et la touche Entrée fait partir la tortue.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>Pour les grands</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Votre voix</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Chaque phrase du jeu, avec la voix du jeu et avec la vôtre. Enregistrez près du micro, dans un endroit calme : l&apos;enregistrement s&apos;arrête quand vous vous taisez, ou après vingt secondes.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Écouter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>La garder quand même</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Enregistrement en cours : parlez maintenant.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Enregistrement gardé : le jeu dit cette phrase avec votre voix.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>On n&apos;entend rien : l&apos;enregistrement n&apos;est pas gardé. Approchez-vous du micro et réessayez.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>L&apos;enregistrement est trop fort et grésille : il n&apos;est pas gardé. Éloignez-vous un peu du micro et réessayez.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>L&apos;enregistrement ne peut pas être gardé dans le dossier de la voix.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>Impossible d&apos;enregistrer : il manque un micro ou le serveur de son.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Voix entière même avec le lecteur d&apos;écran</translation>
    </message>
</context>
</TS>
