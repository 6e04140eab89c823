<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumilla își va pierde răbdarea!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumilla își va pierde răbdarea!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>Arată-i drumul iepurașului Tappo, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și du-o până la ieșire!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Arată-i drumul broscuței țestoase Gigia, care nu știe să iasă din labirint! Prinde mânuța cu mouse-ul și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumilla își va pierde răbdarea!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar 10 rotiri!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar 11 rotiri!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar 16 rotiri!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>BRRRR! te-ai ars!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>Nu ieși de pe tablă!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>aici trebuie să te rotești!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>aici trebuie să te rotești!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>aici trebuie să te rotești!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>MULȚUMESC!! AI REUȘIT DE MINUNE!! APASĂ «DIN NOU» CA SĂ TE MAI JOCI CU MINE</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>MULȚUMESC!! APASĂ «DIN NOU» CA SĂ TE MAI JOCI CU MINE, POATE CU MAI PUȚINE ROTIRI!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>Primul labirint</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Labirintul doi</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Labirintul trei</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>Primul labirint de la GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Al doilea labirint de la GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Al treilea labirint de la GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>DIN NOU</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>ÎNCHIDE</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>ÎNAINTE</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>ROTEȘTE</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>RĂBDAREA BRUMILLEI</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>Ești la rotirea numărul</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Alege sensul de rotire</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Apoi apasă butonul</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation> - (orar)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (antiorar)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Toate informațiile pe site</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>Labirinturile de la GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> - de </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Brumilla și prietenii ei</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Deschide %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Începe acest labirint de la capăt</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Închide jocul</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>Broasca țestoasă face un pas înainte</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>Sensul în care ROTEȘTE întoarce broasca țestoasă</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>Sens orar</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Sens antiorar</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Săgeată în sens orar</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Este ales sensul orar</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Săgeată în sens antiorar</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Este ales sensul antiorar</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>Broasca țestoasă se întoarce un sfert de cerc în sensul ales</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>Ce ai de făcut acum</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Deschide site-ul în browser</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>De câte ori ai apăsat ROTEȘTE</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Față tristă</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>Brumilla a rămas fără răbdare</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Răbdarea Brumillei</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>Bara verde se scurtează de fiecare dată când mânuța atinge un zid</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Rama răbdării</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Tabla labirintului</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Du mânuța de la animal până la ieșire fără să atingi zidurile</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Mânuță cu creion</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Față zâmbitoare</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>Mânuța a găsit ieșirea</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>Cățelușul</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>Iepurașul</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>Broasca țestoasă</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Sare pe ieșire când broasca țestoasă ajunge acolo</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Ieșirea labirintului</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Adu mânuța aici</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Broasca țestoasă privește în sus</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Broasca țestoasă privește în jos</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Broasca țestoasă privește la dreapta</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Broasca țestoasă privește la stânga</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>ÎNAINTE o mută un pas în această direcție</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Zidul %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>Nu-l atinge cu mânuța</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>Mărește jocul pe tot ecranul, sau îl micșorează la loc</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Voce și sunete (tasta M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Sunet pornit</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Sunet oprit</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Pornește și oprește vocea și sunetele; și tasta M</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti: opțiune necunoscută &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti: argument neașteptat &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti: --livello cere numărul unui labirint: de la %1 la %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti: nu există labirintul &apos;%3&apos;: alege de la %1 la %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti: %3 nu primește o valoare.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti: nu există niciun ecran pe care să se arate jocul (este setat DISPLAY?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>Poți să te joci și cu tastele! Săgețile mută mânuța, Enter o lasă. Apoi săgeata în sus este ÎNAINTE, iar săgețile la stânga și la dreapta rotesc.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Limba</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Alege limba textelor și a vocii</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti: nu există limba &apos;%3&apos;: alege dintre %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Labirintul %1 de la GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Labirintul %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar %n rotire! Încearcă!</numerusform>
            <numerusform>BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar %n rotiri! Încearcă!</numerusform>
            <numerusform>BRAVO! Acum fă același drum apăsând butonul ÎNAINTE. Ca să schimbi direcția, alege sensul de rotire și apoi apasă butonul ROTEȘTE. Poți face tot drumul cu doar %n de rotiri! Încearcă!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n rotire! Încearcă!</numerusform>
            <numerusform>%n rotiri! Încearcă!</numerusform>
            <numerusform>%n de rotiri! Încearcă!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>Un labirint nou</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Deschide labirintul următor</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1: rândul %2, coloana %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>nu este un fișier text, ci un dosar, un fifo sau un dispozitiv.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>fișierul este prea mare: cel mult 64 KB.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>fișierul nu poate fi citit.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>caracter nevalid într-o căsuță: folosește un spațiu, sau T pentru plecare.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>după desenul de 47 de rânduri pot urma doar rânduri goale sau comentarii cu #.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>desenul este incomplet: sunt necesare 47 de rânduri, de la chenarul de sus la cel de jos.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>un perete în afara grilei: desenul are cel mult 37 de coloane.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>aici nu poate sta un perete: este locul animalului, al mânuței sau al ieșirii.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>prea mulți pereți: cel mult 19 segmente drepte în interiorul chenarului.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>lipsește plecarea: scrie T în căsuța din dreapta jos, rândul 44 și coloana 34 din desen.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>plecarea T se pune în căsuța din dreapta jos, rândul 44 și coloana 34 din desen.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>lipsește ieșirea: scrie U în locul marginii din stânga pe rândurile 38, 40 și 42 din desen.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>broasca țestoasă nu poate ajunge de la plecare la ieșire.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>numărul de rotiri din rând este %4, dar cel mai scurt drum are %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>după „rotazioni:” trebuie un număr, de exemplu „rotazioni: 12”.</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>Se iese cu %n rotire.</numerusform>
            <numerusform>Se iese cu %n rotiri.</numerusform>
            <numerusform>Se iese cu %n de rotiri.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti: nu există labirintul &apos;%3&apos;: alege un număr de la 1 la 999999 sau un fișier.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti: --esporta cere numărul unui labirint nou, de la 4 la 999999: nu &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Ieși din ecranul complet</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>A găsit deja ieșirea: acum condu broasca țestoasă cu ÎNAINTE și ROTEȘTE</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Prinde mânuța</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>La %n pas de ieșire în linie dreaptă: ÎNAINTE o mută un pas în această direcție</numerusform>
            <numerusform>La %n pași de ieșire în linie dreaptă: ÎNAINTE o mută un pas în această direcție</numerusform>
            <numerusform>La %n de pași de ieșire în linie dreaptă: ÎNAINTE o mută un pas în această direcție</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>La un pas de ieșire în linie dreaptă: ÎNAINTE o mută un pas în această direcție</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>Du mânuța până la ieșire, fără să atingi pereții!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Acum condu cățelușul: apasă Înainte!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Acum condu iepurașul: apasă Înainte!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Acum condu broasca țestoasă: apasă Înainte!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>Ca să te rotești, alege sensul aici sus, apoi apasă Rotește!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>Apasă Înainte!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>Alege sensul și apasă Rotește!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Înainte: un pas în față.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Rotește: se rotește în sensul ales.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>Orar: se rotește ca acele ceasului.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Antiorar: se rotește invers decât acele ceasului.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Din nou: o ia de la capăt.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Închide: se oprește jocul.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Joacă acest labirint.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Ecran complet: face jocul mai mare, sau mai mic.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Sunet: pornește și oprește vocea.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>Site-ul jocului, pentru cei mari.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Uite: broasca țestoasă îți arată drumul cu cele mai puține rotiri.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>Bravo!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n rotire: chiar cel mai mic număr!</numerusform>
            <numerusform>%n rotiri: chiar cel mai mic număr!</numerusform>
            <numerusform>%n de rotiri: chiar cel mai mic număr!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>Ai folosit</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n rotire. Se poate și cu</numerusform>
            <numerusform>%n rotiri. Se poate și cu</numerusform>
            <numerusform>%n de rotiri. Se poate și cu</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>Uite cum!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Brumilla e obosită: încearcă încetișor.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>un pas înainte</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n pas înainte</numerusform>
            <numerusform>%n pași înainte</numerusform>
            <numerusform>%n de pași înainte</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>întoarce-te la dreapta</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>întoarce-te la stânga</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Uite</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Programul tău</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Dă clic pe el ca să-l auzi</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Rotirile tale, și cele mai puține posibile</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Stea</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti: nu se poate scrie &apos;%3&apos;: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>fișierul nu are nume</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>dosarul lui nu există</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>în locul lui e o legătură simbolică</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>în locul lui e un fifo</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>în locul lui e un dosar</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>în locul lui e un dispozitiv</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>acolo nu se poate scrie</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>discul e plin</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n rotire. Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de</numerusform>
            <numerusform>%n rotiri. Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de</numerusform>
            <numerusform>%n de rotiri. Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>Apasă OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotește</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Orar</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Antiorar</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Din nou</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Program: întâi pune cărțile în șir, apoi broasca țestoasă le urmează.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Pune cărțile în șir ca să duci broasca țestoasă la ieșire, apoi apasă Start!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Scoate</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Joacă</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>Cartea aceasta duce broasca țestoasă într-un zid: schimb-o!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>Când cărțile sunt gata, apasă Start!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Rotește la stânga</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Rotește la dreapta</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>Cel mai bun program</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: înainte un pas</numerusform>
            <numerusform>%1: înainte %n pași</numerusform>
            <numerusform>%1: înainte %n de pași</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: rotește la stânga o dată</numerusform>
            <numerusform>%1: rotește la stânga de %n ori</numerusform>
            <numerusform>%1: rotește la stânga de %n de ori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: rotește la dreapta o dată</numerusform>
            <numerusform>%1: rotește la dreapta de %n ori</numerusform>
            <numerusform>%1: rotește la dreapta de %n de ori</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>lovește un zid</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>în mers</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>nu trebuie</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>Labirinturile GIROSFERA: un labirint de schimbat și de împărțit cu alții.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>Jocul este pe tot ecranul</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>Jocul este într-o fereastră</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>Răbdarea lui Brumilla mai rezistă la %n lovitură</numerusform>
            <numerusform>Răbdarea lui Brumilla mai rezistă la %n lovituri</numerusform>
            <numerusform>Răbdarea lui Brumilla mai rezistă la %n de lovituri</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>Broasca țestoasă a terminat de arătat drumul</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>zid în față</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>zid la stânga</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>zid la dreapta</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>niciun zid în față sau în lateral</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n pas până la ieșire pe drumul cel mai bun</numerusform>
            <numerusform>%n pași până la ieșire pe drumul cel mai bun</numerusform>
            <numerusform>%n de pași până la ieșire pe drumul cel mai bun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>cu %n rotire</numerusform>
            <numerusform>cu %n rotiri</numerusform>
            <numerusform>cu %n de rotiri</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>de aici niciun drum nu duce la ieșire fără să atingi zidurile</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Unde sunt</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Labirinturi</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>Labirinturile profesorului, în dosarul %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>Dosarul nu are încă niciun labirint (fișiere .txt).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>Jocul nu îl deschide: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>rândul %2, coloana %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>și încă %n fișier, neafișat</numerusform>
            <numerusform>și încă %n fișiere, neafișate</numerusform>
            <numerusform>și încă %n de fișiere, neafișate</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Schimbă</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Desenează un labirint</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Începe de la:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Fișierul profesorului</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>Nu se poate ieși: broasca țestoasă nu poate ajunge de la pornire la ieșire.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n zid drept, cel mult 19</numerusform>
            <numerusform>%n ziduri drepte, cel mult 19</numerusform>
            <numerusform>%n de ziduri drepte, cel mult 19</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>Nu se poate salva încă: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n bucată de zid nu intră în grilă (locul animalului și ieșirea) și a fost scoasă.</numerusform>
            <numerusform>%n bucăți de zid nu intră în grilă (locul animalului și ieșirea) și au fost scoase.</numerusform>
            <numerusform>%n de bucăți de zid nu intră în grilă (locul animalului și ieșirea) și au fost scoase.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>Numele fișierului</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>Salvat în %1: este în șirul de labirinturi.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>Nu se poate salva %1: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Înapoi la listă</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>Grila labirintului</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>Cu mouse-ul: dă clic sau trage pe o linie dintre două căsuțe. Cu tastele: săgețile mută cursorul, R îl rotește, Spațiu pune sau scoate zidul, Ctrl+Z anulează.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>între rândul %1 și rândul %2, coloana %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>între coloana %1 și coloana %2, rândul %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>zid</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>liber</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti: --stampa, --stampa-tappeto și --esporta cer și numele fișierului de scris.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Cartonașe de decupat</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Decupează de-a lungul liniilor punctate.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Covor: pagina %1 din %2, rândul %3, coloana %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Aici se lipește pagina %1</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Taie de-a lungul semnelor de la colțuri și lipește paginile cu bandă adezivă. Fiecare pătrat este un pas: 15 cm.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n pagină A4</numerusform>
            <numerusform>%n pagini A4</numerusform>
            <numerusform>%n de pagini A4</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>Covorul măsoară %1 m pe %2 m.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Tipărește pentru clasă</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>Labirintul cu pașii</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Covor pentru podea</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>Ultimul program și labirintul lui</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>Încă niciun program: când broasca țestoasă ajunge la ieșire, programul ei este aici.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>Prima coloană</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Ultima coloană</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>Primul rând</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Ultimul rând</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>Salvează PDF-ul</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Salvat în %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>Nu s-a salvat în %1: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti: &apos;%3&apos; nu este un interval: scrie două numere, de exemplu 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti: &apos;%3&apos; iese din labirint, care merge de la 1 la %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti: %3 merge doar cu --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: covorul are %n pagină A4.</numerusform>
            <numerusform>labirinti: covorul are %n pagini A4.</numerusform>
            <numerusform>labirinti: covorul are %n de pagini A4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>Poți pune cărțile și cu tastele! Săgeata în sus înseamnă înainte, săgețile la stânga și la dreapta întorc, Enter pornește țestoasa.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Ține-o apăsată cu mouse-ul, sau du-o cu săgețile, până la ieșire</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>mai rezistă la %n lovitură</numerusform>
            <numerusform>mai rezistă la %n lovituri</numerusform>
            <numerusform>mai rezistă la %n de lovituri</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>ROTEȘTE întoarce broasca țestoasă în sens orar. Săgețile rămân ale jocului: sus este ÎNAINTE, stânga și dreapta rotesc; jos trece la celălalt sens, iar Spațiu îl alege.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>ROTEȘTE întoarce broasca țestoasă în sens antiorar. Săgețile rămân ale jocului: sus este ÎNAINTE, stânga și dreapta rotesc; jos trece la celălalt sens, iar Spațiu îl alege.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>Ce faci acum: du mânuța cu mouse-ul sau cu săgețile, iar Enter o lasă.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>Pentru cei mari</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Înapoi la joc</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Vocea voastră</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Fiecare frază a jocului, cu vocea jocului și cu a voastră. Înregistrați aproape de microfon, într-un loc liniștit: înregistrarea se oprește când tăceți, sau după 20 de secunde.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Ascultă</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Ascultă înregistrarea</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>Păstreaz-o totuși</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Se înregistrează: vorbiți acum.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Înregistrare salvată: jocul spune această frază cu vocea voastră.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>Nu se aude nimic: înregistrarea nu este păstrată. Apropiați-vă de microfon și încercați din nou.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>Înregistrarea este prea tare și hârâie: nu este păstrată. Depărtați-vă puțin de microfon și încercați din nou.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>Înregistrarea nu se poate salva în dosarul vocii.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>Nu se poate înregistra: lipsește un microfon sau serverul de sunet.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Nivelul microfonului</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Voce întreagă și cu cititorul de ecran</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>E rândul tău, %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Acum e rândul lui: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>Niciun copil prezent</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clasa</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>Câte un copil la tablă. Numele rămân doar în memoria jocului: după ce jocul se închide, nu rămâne nicio urmă a lor.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Limba de acasă</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>ca a clasei</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Sari peste</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>cele trei labirinturi</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>toți la același număr</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>toți la fișierul învățătoarei</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>un labirint nou de fiecare dată, de la numărul</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Începe</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Dă rândul mai departe</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>Încheie lecția</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Citește tabelul</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>Tabelul clasei</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Copil</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Rotații</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Loviri</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Stele</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Labirint</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Terminat</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Rândul nr.</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>da</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>încă nu</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1: labirinturi %2, rotații %3, minim %4, loviri %5, stele %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>Scrise: %1 și %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>Un nume care începe cu = + - @ este scris în CSV cu un apostrof în față, ca foaia de calcul să nu-l ia drept formulă.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>Nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>Încheiați lecția? Tabelul nu rămâne nicăieri: îl exportați întâi?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>Încheie fără export</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Labirinturi: clasa din %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 cu fundița %2</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>roșie</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>portocalie</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>galbenă</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde ca frunza</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>albastră</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>roz</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>maro</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Înapoi la clasă</translation>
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
        <translation>Folosire: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FIȘIER] [--lingua COD]
          labirinti --stampa N|FIȘIER PAGINĂ.pdf
          labirinti --esporta N FIȘIER.txt
          labirinti --stampa-carte CARTONAȘE.pdf
          labirinti --stampa-tappeto N|FIȘIER [--colonne PRIMA-ULTIMA] [--righe PRIMUL-ULTIMUL] COVOR.pdf
          labirinti --grandi
          labirinti --help | --version
Labirinturi pentru copii mici: desenează drumul spre ieșire, apoi condu broasca țestoasă.

Opțiuni:
  -h, --help       Arată acest ajutor și se oprește.
  -v, --version    Arată versiunea și se oprește.
  --fullscreen     Pornește pe ecran complet.
  --programma      Pornește în modul program: întâi cărțile, apoi broasca țestoasă le urmează.
  --grandi         Deschide colțul celor mari: înregistrarea propriei voci și altele.
  --classe         Pornește cu pagina clasei: copiii joacă pe rând.
  --livello N      Deschide întâi labirintul N (de la %1 la %2).
  --lingua COD     Pornește în această limbă: %4.
  --labirinto N|FIȘIER
                   Deschide întâi labirintul N (de la 1 la 999999) sau fișierul unui profesor.
  --stampa N|FIȘIER PAGINĂ.pdf
                   Scrie labirintul pe o pagină A4 de tipărit și se oprește.
  --esporta N FIȘIER.txt
                   Scrie labirintul nou N ca fișier pentru profesori și se oprește.
  --stampa-carte CARTONAȘE.pdf
                   Scrie o foaie de cartonașe de decupat (înainte, rotește la stânga,
                   rotește la dreapta) și se oprește.
  --stampa-tappeto N|FIȘIER COVOR.pdf
                   Scrie labirintul ca un covor pentru podea, 15 cm un pas, pe pagini A4
                   numerotate de unit, și se oprește.
  --colonne PRIMA-ULTIMA
                   Cu --stampa-tappeto: doar aceste coloane, de exemplu 1-6.
  --righe PRIMUL-ULTIMUL
                   Cu --stampa-tappeto: doar aceste rânduri, de exemplu 15-23.

Taste:
  săgeți           Duc mânuța, câte 4 pixeli la fiecare apăsare; ținute apăsat, se repetă.
  Spațiu, Enter    Lasă mânuța acolo unde este.
  sus              În partea a doua: ÎNAINTE.
  stânga, dreapta  În partea a doua: un sfert de rotație în sens antiorar, orar (ROTEȘTE).
  F11              Pornește și oprește ecranul complet.
  Esc              Iese din ecranul complet.
  M                Oprește și pornește vocea și sunetele.
  W                Unde sunt: rândul și coloana mânuței sau a broaștei țestoase.
  Ctrl+G           Ținute apăsat trei secunde: colțul celor mari.

Mediu:
  LABIRINTI_SOUND=0  Pornește cu sunetul oprit.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>Arată-i drumul cățelușului Arci, care nu știe să iasă din labirint! Prinde mânuța cu mausul, și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumila își va pierde răbdarea!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>Arată-i drumul iepurașului Tappo, care nu știe să iasă din labirint! Prinde mânuța cu mausul, și du-o până la ieșire!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>Arată-i drumul broscuței țestoase Gigea, care nu știe să iasă din labirint! Prinde mânuța cu mausul, și du-o până la ieșire! Dacă te lovești de prea multe ori, Brumila își va pierde răbdarea!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar zece rotiri!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar unsprezece rotiri!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar șaisprezece rotiri!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>Brruu! Te-ai ars!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>Nu ieși de pe tablă!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>Aici trebuie să te rotești!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>Mulțumesc! Ai reușit de minune! Apasă Din nou ca să te mai joci cu mine.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>Mulțumesc! Apasă Din nou ca să te mai joci cu mine. Poate cu mai puține rotiri!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>Primul labirint</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Al doilea labirint</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Al treilea labirint</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>Ești la rotirea numărul</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>Poți să te joci și cu tastele! Săgețile mută mânuța, iar tasta Enter o lasă. Apoi, săgeata în sus este înainte, iar săgețile la stânga și la dreapta rotesc.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>Română</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>Bravo! Acum fă același drum, apăsând butonul Înainte. Ca să schimbi direcția, alege sensul de rotire, și apoi apasă butonul Rotește. Poți face tot drumul cu doar</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n rotire! Încearcă!</numerusform>
            <numerusform>%n rotiri! Încearcă!</numerusform>
            <numerusform>%n de rotiri! Încearcă!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>Un labirint nou</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>Du mânuța până la ieșire, fără să atingi pereții!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Acum condu cățelușul: apasă Înainte!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Acum condu iepurașul: apasă Înainte!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Acum condu broasca țestoasă: apasă Înainte!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>Ca să te rotești, alege sensul aici sus, apoi apasă Rotește!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>Apasă Înainte!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>Alege sensul și apasă Rotește!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Înainte: un pas în față.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Rotește: se rotește în sensul ales.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>Orar: se rotește ca acele ceasului.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Antiorar: se rotește invers decât acele ceasului.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Din nou: o ia de la capăt.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Închide: se oprește jocul.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Joacă acest labirint.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Ecran complet: face jocul mai mare, sau mai mic.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Sunet: pornește și oprește vocea.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>Site-ul jocului, pentru cei mari.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Uite: broasca țestoasă îți arată drumul cu cele mai puține rotiri.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>Bravo!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n rotire: chiar cel mai mic număr!</numerusform>
            <numerusform>%n rotiri: chiar cel mai mic număr!</numerusform>
            <numerusform>%n de rotiri: chiar cel mai mic număr!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>Ai folosit</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n rotire. Se poate și cu</numerusform>
            <numerusform>%n rotiri. Se poate și cu</numerusform>
            <numerusform>%n de rotiri. Se poate și cu</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>Uite cum!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Brumila e obosită: încearcă încetișor.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>un pas înainte</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n pas înainte</numerusform>
            <numerusform>%n pași înainte</numerusform>
            <numerusform>%n de pași înainte</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>întoarce-te la dreapta</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>întoarce-te la stânga</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n rotire. Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de</numerusform>
            <numerusform>%n rotiri. Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de</numerusform>
            <numerusform>%n de rotiri. Dar țestoasa s-a lovit de un zid. Fără lovituri e nevoie de</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>Apasă okei!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Rotește</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>Orar</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Antiorar</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Din nou</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Program: întâi pune cărțile în șir, apoi broasca țestoasă le urmează.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Pune cărțile în șir ca să duci broasca țestoasă la ieșire, apoi apasă Start!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>Cartea aceasta duce broasca țestoasă într-un zid: schimb-o!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>Când cărțile sunt gata, apasă Start!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>Poți pune cărțile și cu tastele! Săgeata în sus înseamnă înainte, săgețile la stânga și la dreapta întorc, iar tasta Enter pornește țestoasa.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>Pentru cei mari</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Înapoi la joc</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Vocea voastră</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Fiecare frază a jocului, cu vocea jocului și cu a voastră. Înregistrați aproape de microfon, într-un loc liniștit: înregistrarea se oprește când tăceți, sau după douăzeci de secunde.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Ascultă</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Ascultă înregistrarea</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>Păstreaz-o totuși</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Se înregistrează: vorbiți acum.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Înregistrare salvată: jocul spune această frază cu vocea voastră.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>Nu se aude nimic: înregistrarea nu este păstrată. Apropiați-vă de microfon și încercați din nou.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>Înregistrarea este prea tare și hârâie: nu este păstrată. Depărtați-vă puțin de microfon și încercați din nou.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>Înregistrarea nu se poate salva în dosarul vocii.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>Nu se poate înregistra: lipsește un microfon sau serverul de sunet.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Voce întreagă și cu cititorul de ecran</translation>
    </message>
</context>
</TS>
