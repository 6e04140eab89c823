<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Tregoji rrugën qenushit Arci, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Tregoji rrugën qenushit Arci, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>Tregoji rrugën lepurit Tappo, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko deri te dalja!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Tregoji rrugën breshkës Gigia, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun dhe shko deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm 10 rrotullime!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm 11 rrotullime!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm 16 rrotullime!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>BRRRR! u dogje!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>Mos dil nga tabela!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>këtu duhet të rrotullohesh!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>këtu duhet të rrotullohesh!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>këtu duhet të rrotullohesh!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>FALEMINDERIT!! E BËRE SHUMË MIRË!! SHTYP RIFILLO PËR TË LUAJTUR PËRSËRI ME MUA</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>FALEMINDERIT!! SHTYP RIFILLO PËR TË LUAJTUR PËRSËRI ME MUA, NDOSHTA ME MË PAK RROTULLIME!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>Labirinti i parë</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Labirinti i dytë</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Labirinti i tretë</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>Labirinti i parë i GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Labirinti i dytë i GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Labirinti i tretë i GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>RIFILLO</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>MBYLL</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>RROTULLO</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>SA DURIM KA BRUMILLA</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>Je në rrotullimin numër</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Zgjidh nga do të kthehesh</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Pastaj shtyp butonin</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation> - (orar)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (kundër)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Të gjitha në faqen e internetit</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>Labirintet e GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> - nga </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Brumilla dhe miqtë e saj</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Hap: %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Fillon këtë labirint nga e para</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Mbyll lojën</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>Breshka bën një hap përpara</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>Kahu në të cilin RROTULLO kthen breshkën</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>Kahu orar</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Kahu kundërorar</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Shigjeta orare</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Është zgjedhur kahu orar</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Shigjeta kundërorare</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Është zgjedhur kahu kundërorar</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>Breshka kthehet një çerek rrotullimi në kahun e zgjedhur</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>Çfarë të bësh tani</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Hap faqen në shfletues</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>Sa herë ke shtypur RROTULLO</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Fytyrë e trishtuar</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>Brumilla e humbi durimin</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Sa durim ka Brumilla</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>Shiriti i gjelbër shkurtohet sa herë që dora e vogël prek një mur</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Korniza e durimit</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Dërrasa e labirintit</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Çoje dorën e vogël nga kafsha deri te dalja pa prekur muret</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Dorë e vogël me laps</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Fytyrë e qeshur</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>Dora e vogël e gjeti daljen</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>Qenushi</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>Lepuri</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>Breshka</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Kërcen te dalja kur breshka arrin atje</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Dalja e labirintit</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Sille dorën e vogël këtu</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Breshka e kthyer lart</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Breshka e kthyer poshtë</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Breshka e kthyer djathtas</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Breshka e kthyer majtas</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>PARA e çon një hap në këtë drejtim</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Muri %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>Mos e prek me dorën e vogël</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Ekran i plotë</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>E zmadhon lojën në gjithë ekranin, ose e zvogëlon përsëri</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Zëri dhe tingujt (tasti M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Zëri i ndezur</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Zëri i fikur</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Ndez dhe fik zërin dhe tingujt; edhe tasti M</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti: mundësi e panjohur &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti: argument i papritur &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti: --livello do numrin e një labirinti: nga %1 deri në %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti: nuk ka labirint &apos;%3&apos;: zgjidh nga %1 deri në %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti: %3 nuk merr vlerë.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti: nuk ka ekran ku të shfaqet loja (a është caktuar DISPLAY?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>Mund të luash edhe me tastet! Shigjetat lëvizin dorën e vogël, Enter e lëshon. Pastaj shigjeta lart është PARA, dhe shigjetat majtas e djathtas rrotullojnë.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Zgjedh gjuhën e shkrimeve dhe të zërit</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Shqip</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti: nuk ka gjuhë &apos;%3&apos;: zgjidh një nga %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Labirinti %1 i GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Labirinti %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm %n rrotullim!</numerusform>
            <numerusform>TË LUMTË! Tani bëje të njëjtën rrugë duke klikuar butonin PARA. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh dhe pastaj shtyp butonin RROTULLO. Mund ta bësh gjithë rrugën me vetëm %n rrotullime!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n rrotullim!</numerusform>
            <numerusform>%n rrotullime!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>Një labirint i ri</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Hap labirintin tjetër</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1: rreshti %2, kolona %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>nuk është skedar teksti, por dosje, fifo ose pajisje.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>skedari është shumë i madh: jo më shumë se 64 KB.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>skedari nuk mund të lexohet.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>shenjë e pavlefshme në një kuti: përdor një hapësirë, ose T për nisjen.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>pas vizatimit me 47 rreshta mund të vijnë vetëm rreshta bosh ose komente me #.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>vizatimi është i paplotë: duhen 47 rreshta, nga korniza lart te korniza poshtë.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>një mur jashtë rrjetës: vizatimi ka jo më shumë se 37 kolona.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>këtu nuk mund të ketë mur: është vendi i kafshës, i dorës së vogël ose i daljes.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>shumë mure: jo më shumë se 19 copa të drejta brenda kornizës.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>mungon nisja: shkruaj T në kutinë poshtë djathtas, rreshti 44 dhe kolona 34 e vizatimit.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>nisja T shkon në kutinë poshtë djathtas, rreshti 44 dhe kolona 34 e vizatimit.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>mungon dalja: shkruaj U në vend të anës së majtë në rreshtat 38, 40 dhe 42 të vizatimit.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>breshka nuk mund të shkojë nga nisja te dalja.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>rreshti thotë %4 rrotullime, por rruga më e shkurtër ka %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>pas «rotazioni:» duhet një numër, për shembull «rotazioni: 12».</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>Dilet me %n rrotullim.</numerusform>
            <numerusform>Dilet me %n rrotullime.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti: nuk ka labirint &apos;%3&apos;: zgjidh një numër nga 1 deri në 999999 ose një skedar.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti: --esporta do numrin e një labirinti të ri, nga 4 deri në 999999: jo &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Dil nga ekrani i plotë</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>E ka gjetur tashmë daljen: tani drejto breshkën me PARA dhe RROTULLO</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Kape dorën e vogël</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>%n hap nga dalja në vijë të drejtë: PARA e çon një hap në këtë drejtim</numerusform>
            <numerusform>%n hapa nga dalja në vijë të drejtë: PARA e çon një hap në këtë drejtim</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>Një hap nga dalja në vijë të drejtë: PARA e çon një hap në këtë drejtim</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>Çoje dorën e vogël deri te dalja, pa prekur muret!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Tani drejto qenushin: shtyp Para!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Tani drejto lepurin: shtyp Para!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Tani drejto breshkën: shtyp Para!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>Për t&apos;u rrotulluar, zgjidh anën këtu lart, pastaj shtyp Rrotullo!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>Shtyp Para!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>Zgjidh anën dhe shtyp Rrotullo!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Para: një hap përpara.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Rrotullo: rrotullohet në kahun e zgjedhur.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>Orar: rrotullohet si akrepat e orës.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Kundërorar: rrotullohet kundër akrepave të orës.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Rifillo: fillon nga e para.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Mbyll: e mbyll lojën.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Luaj këtë labirint.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Ekran i plotë: e bën lojën më të madhe, ose më të vogël.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Zëri: ndez dhe fik zërin.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>Faqja e lojës, për të rriturit.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Shiko: breshka të tregon rrugën me më pak rrotullime.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>Të lumtë!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n rrotullim: më pak nuk bëhet!</numerusform>
            <numerusform>%n rrotullime: më pak nuk bëhet!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>Ke bërë</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n rrotullim. Mund të bëhet edhe me</numerusform>
            <numerusform>%n rrotullime. Mund të bëhet edhe me</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>Shiko!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Brumilla është e lodhur: provo ngadalë, ngadalë.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>një hap përpara</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n hap përpara</numerusform>
            <numerusform>%n hapa përpara</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>rrotullohu djathtas</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>rrotullohu majtas</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Shiko</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Programi yt</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Kliko për ta dëgjuar</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Rrotullimet e tua, dhe më të paktat e mundshme</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Yll</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti: &apos;%3&apos; nuk mund të shkruhet: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>skedari nuk ka emër</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>dosja e tij nuk ekziston</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>në vend të tij është një lidhje simbolike</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>në vend të tij është një fifo</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>në vend të tij është një dosje</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>në vend të tij është një pajisje</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>aty nuk lejohet të shkruhet</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>disku është plot</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n rrotullim, por breshka u përplas me një mur. Pa u përplasur duhen</numerusform>
            <numerusform>%n rrotullime, por breshka u përplas me një mur. Pa u përplasur duhen</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>Shtyp OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rrotullo</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Orar</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Kundërorar</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Rifillo</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Zëri</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Program: së pari vendosi kartat në rresht, pastaj breshka i ndjek.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Vendosi kartat në rresht që breshka të shkojë te dalja, pastaj shtyp Nisu!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>Nisu!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ndal</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Hiq</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Zhbëj</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Luaj</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>Kjo kartë e çon breshkën te një mur: ndryshoje!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>Kur kartat janë gati, shtyp Nisu!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Përpara</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Kthehu majtas</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Kthehu djathtas</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>Programi më i mirë</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: përpara një hap</numerusform>
            <numerusform>%1: përpara %n hapa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: kthehu majtas një herë</numerusform>
            <numerusform>%1: kthehu majtas %n herë</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: kthehu djathtas një herë</numerusform>
            <numerusform>%1: kthehu djathtas %n herë</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>ndesh një mur</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>në lëvizje</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>nuk duhet</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>Labirintet e GIROSFERA: një labirint për ta ndryshuar dhe për ta ndarë me të tjerët.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>Loja është në ekran të plotë</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>Loja është në një dritare</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>Durimi i Brumilla-s mban edhe %n përplasje</numerusform>
            <numerusform>Durimi i Brumilla-s mban edhe %n përplasje</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>Breshka mbaroi së të treguari rrugën</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>rreshti %1, kolona %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>mur përpara</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>mur majtas</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>mur djathtas</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>asnjë mur përpara apo anash</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n hap deri te dalja në rrugën më të mirë</numerusform>
            <numerusform>%n hapa deri te dalja në rrugën më të mirë</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>me %n rrotullim</numerusform>
            <numerusform>me %n rrotullime</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>nga këtu asnjë rrugë nuk të çon te dalja pa prekur muret</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Ku jam</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Labirinte</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>Labirintet e mësuesit, në dosjen %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>Dosja nuk ka ende asnjë labirint (skedarë .txt).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>Loja nuk e hap: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>rreshti %2, kolona %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>dhe %n skedar tjetër, i pashënuar</numerusform>
            <numerusform>dhe %n skedarë të tjerë, të pashënuar</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Vizato një labirint</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Fillo nga:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Bosh</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Numri</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Skedari i mësuesit</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>Nuk ka dalje: breshka nuk mund të shkojë nga nisja te dalja.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n mur i drejtë, jo më shumë se 19</numerusform>
            <numerusform>%n mure të drejta, jo më shumë se 19</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>Ende nuk mund të ruhet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n copë muri nuk hyn në rrjetë (vendi i kafshës dhe dalja) dhe u hoq.</numerusform>
            <numerusform>%n copa muri nuk hyjnë në rrjetë (vendi i kafshës dhe dalja) dhe u hoqën.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>Emri i skedarit</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>U ruajt në %1: është në radhën e labirinteve.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>Nuk mund të ruhet %1: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Kthehu te lista</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>Rrjeta e labirintit</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>Me miun: kliko ose tërhiq mbi një vijë mes dy kutive. Me tastet: shigjetat lëvizin kursorin, R e rrotullon, Hapësira vë ose heq murin, Ctrl+Z e zhbën.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>mes rreshtit %1 dhe rreshtit %2, kolona %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>mes kolonës %1 dhe kolonës %2, rreshti %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>e lirë</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti: --stampa, --stampa-tappeto dhe --esporta duan edhe emrin e skedarit që do të shkruhet.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Karta për t&apos;i prerë</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Prit përgjatë vijave me ndërprerje.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Qilimi: faqja %1 nga %2, rreshti %3, kolona %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Këtu bashkohet faqja %1</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Prit përgjatë shenjave në cepa dhe ngjit faqet me shirit ngjitës. Çdo katror është një hap: 15 cm.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n faqe A4</numerusform>
            <numerusform>%n faqe A4</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>Qilimi është %1 m me %2 m.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Shtyp për klasën</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>Labirinti me hapat</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Qilim për dyshemenë</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>Programi i fundit dhe labirinti i tij</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>Ende asnjë program: kur breshka arrin te dalja, programi i saj është këtu.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>Kolona e parë</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Kolona e fundit</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>Rreshti i parë</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Rreshti i fundit</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>Ruaj PDF-në</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>U ruajt në %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>Nuk u ruajt në %1: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti: &apos;%3&apos; nuk është interval: shkruaj dy numra, për shembull 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti: &apos;%3&apos; del jashtë labirintit, që shkon nga 1 deri në %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti: %3 vlen vetëm me --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: qilimi ka %n faqe A4.</numerusform>
            <numerusform>labirinti: qilimi ka %n faqe A4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>Mund t&apos;i vendosësh letrat edhe me tastet! Shigjeta lart është përpara, shigjetat majtas dhe djathtas rrotullojnë, Enter nis breshkën.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Mbaje të shtypur me miun, ose çoje me shigjetat, deri te dalja</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>mban edhe %n përplasje</numerusform>
            <numerusform>mban edhe %n përplasje</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>RROTULLO kthen breshkën në kahun orar. Shigjetat mbeten ato të lojës: lart është PARA, majtas e djathtas rrotullojnë; poshtë kalon te kahu tjetër dhe Hapësira e zgjedh.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>RROTULLO kthen breshkën në kahun kundërorar. Shigjetat mbeten ato të lojës: lart është PARA, majtas e djathtas rrotullojnë; poshtë kalon te kahu tjetër dhe Hapësira e zgjedh.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>Çfarë të bësh tani: çoje dorën e vogël me miun ose me shigjetat, dhe Enter e lëshon.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>Për të rriturit</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Kthehu te loja</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Zëri juaj</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Çdo fjali e lojës, me zërin e lojës dhe me tuajin. Regjistroni afër mikrofonit, në një vend të qetë: regjistrimi ndalet kur heshtni, ose pas 20 sekondash.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Dëgjo</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Regjistro</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Ndalo</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Dëgjo regjistrimin</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>Mbaje gjithsesi</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Po regjistrohet: flisni tani.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Regjistrimi u ruajt: loja e thotë këtë fjali me zërin tuaj.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>Nuk dëgjohet asgjë: regjistrimi nuk mbahet. Afrohuni te mikrofoni dhe provoni përsëri.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>Regjistrimi është shumë i fortë dhe kërcet: nuk mbahet. Largohuni pak nga mikrofoni dhe provoni përsëri.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>Regjistrimi nuk mund të ruhet në dosjen e zërit.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>Nuk mund të regjistrohet: mungon një mikrofon ose serveri i zërit.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Niveli i mikrofonit</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Zë i plotë edhe me lexuesin e ekranit</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>Është radha jote, %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Tani e ka radhën: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>Asnjë fëmijë i pranishëm</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>Një fëmijë në një kohë te tabela. Emrat mbeten vetëm në kujtesën e lojës: kur loja mbyllet, nuk mbetet asnjë gjurmë e tyre.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Kafsha</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Gjuha e shtëpisë</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>si klasa</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Shto</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Mungon</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Kapërce</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>tre labirintet</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>të gjithë te i njëjti numër</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>të gjithë te skedari i mësueses</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>një labirint i ri çdo herë, nga numri</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Fillo</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Kalo radhën</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>Mbyll mësimin</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Lexo tabelën</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Eksporto</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Dosja</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>Tabela e klasës</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Fëmija</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Rrotullime</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Minimumi</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Përplasje</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Yje</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Labirinti</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Përfunduar</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Radha nr.</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>po</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>ende jo</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1: labirinte %2, rrotullime %3, minimumi %4, përplasje %5, yje %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>U shkruan: %1 dhe %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>Një emër që fillon me = + - @ shkruhet në CSV me një apostrof përpara, që fleta llogaritëse të mos e marrë për formulë.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>Nuk mund të shkruhet %1: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>Të mbyllet mësimi? Tabela nuk ruhet askund: ta eksportoni më parë?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>Mbyll pa eksportuar</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Labirinte: klasa e %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 me fjongon %2</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>të kuqe</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>portokalli</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>të verdhë</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>të gjelbër</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>të kaltër</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>ngjyrë blu</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>vjollcë</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rozë</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>kafe</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Kthehu te klasa</translation>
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
        <translation>Përdorimi: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|SKEDAR] [--lingua KODI]
           labirinti --stampa N|SKEDAR FAQJA.pdf
           labirinti --esporta N SKEDAR.txt
           labirinti --stampa-carte KARTAT.pdf
           labirinti --stampa-tappeto N|SKEDAR [--colonne NGA-DERI] [--righe NGA-DERI] QILIMI.pdf
           labirinti --grandi
           labirinti --help | --version
Labirinte për fëmijë të vegjël: vizato rrugën për të dalë, pastaj drejto breshkën.

Mundësitë:
  -h, --help       Tregon këtë ndihmë dhe mbaron.
  -v, --version    Tregon versionin dhe mbaron.
  --fullscreen     Nis në ekran të plotë.
  --programma      Nis në mënyrën program: së pari kartat, pastaj breshka i ndjek.
  --grandi         Hap këndin e të rriturve: regjistro zërin tënd, e të tjera.
  --classe         Nis me faqen e klasës: fëmijët luajnë me radhë.
  --livello N      Hap së pari labirintin N (nga %1 deri në %2).
  --lingua KODI    Nis në këtë gjuhë: %4.
  --labirinto N|SKEDAR
                   Hap së pari labirintin N (nga 1 deri në 999999), ose skedarin e një mësuesi.
  --stampa N|SKEDAR FAQJA.pdf
                   Shkruan labirintin në një faqe A4 për ta shtypur, dhe mbaron.
  --esporta N SKEDAR.txt
                   Shkruan labirintin e ri N si skedar për mësuesit, dhe mbaron.
  --stampa-carte KARTAT.pdf
                   Shkruan një fletë me karta për t&apos;i prerë (përpara, kthehu majtas,
                   kthehu djathtas), dhe mbaron.
  --stampa-tappeto N|SKEDAR QILIMI.pdf
                   Shkruan labirintin si qilim dyshemeje, 15 cm një hap, në faqe A4 të
                   numëruara për t&apos;u bashkuar, dhe mbaron.
  --colonne NGA-DERI
                   Me --stampa-tappeto: vetëm këto kolona, për shembull 1-6.
  --righe NGA-DERI
                   Me --stampa-tappeto: vetëm këto rreshta, për shembull 15-23.

Tastet:
  shigjetat        Lëvizin dorën e vogël, 4 piksela me çdo shtypje; të mbajtura, përsëriten.
  Hapësirë, Enter  Lënë dorën e vogël aty ku është.
  lart             Në pjesën e dytë: PARA.
  majtas, djathtas Në pjesën e dytë: një çerek rrotullimi kundër orës, sipas orës (RROTULLO).
  F11              Ndez dhe fik ekranin e plotë.
  Esc              Del nga ekrani i plotë.
  M                Fik dhe ndez zërin dhe tingujt.
  W                Ku jam: rreshti dhe shtylla e dorës së vogël ose e breshkës.
  Ctrl+G           Të mbajtura tri sekonda: këndi i të rriturve.

Mjedisi:
  LABIRINTI_SOUND=0  Nis me zërin të fikur.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>Tregoji rrugën qenushit Arçi, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe shko deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>Tregoji rrugën lepurit Tappo, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe shko deri te dalja!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>Tregoji rrugën breshkës Xhixha, që nuk di të dalë nga labirinti! Kape dorën e vogël me miun, dhe shko deri te dalja! Nëse përplasesh shumë herë, Brumilla do të humbasë durimin!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm dhjetë rrotullime!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm njëmbëdhjetë rrotullime!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm gjashtëmbëdhjetë rrotullime!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>Brruu! U dogje!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>Mos dil nga tabela!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>Këtu duhet të rrotullohesh!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>Faleminderit! E bëre shumë mirë! Shtyp Rifillo për të luajtur përsëri me mua.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>Faleminderit! Shtyp Rifillo për të luajtur përsëri me mua. Ndoshta me më pak rrotullime!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>Labirinti i parë</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Labirinti i dytë</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Labirinti i tretë</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>Je në rrotullimin numër</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>Mund të luash edhe me tastet! Shigjetat lëvizin dorën e vogël, dhe tasti Enter e lëshon. Pastaj, shigjeta lart është para, dhe shigjetat majtas e djathtas rrotullojnë.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>Shqip</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>Të lumtë! Tani bëje të njëjtën rrugë, duke klikuar butonin Para. Për të ndryshuar drejtimin, zgjidh nga do të kthehesh, dhe pastaj shtyp butonin Rrotullo. Mund ta bësh gjithë rrugën me vetëm</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n rrotullim!</numerusform>
            <numerusform>%n rrotullime!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>Një labirint i ri</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>Çoje dorën e vogël deri te dalja, pa prekur muret!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Tani drejto qenushin: shtyp Para!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Tani drejto lepurin: shtyp Para!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Tani drejto breshkën: shtyp Para!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>Për t&apos;u rrotulluar, zgjidh anën këtu lart, pastaj shtyp Rrotullo!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>Shtyp Para!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>Zgjidh anën dhe shtyp Rrotullo!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Para: një hap përpara.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Rrotullo: rrotullohet në kahun e zgjedhur.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>Orar: rrotullohet si akrepat e orës.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Kundërorar: rrotullohet kundër akrepave të orës.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Rifillo: fillon nga e para.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Mbyll: e mbyll lojën.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Luaj këtë labirint.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Ekran i plotë: e bën lojën më të madhe, ose më të vogël.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Zëri: ndez dhe fik zërin.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>Faqja e lojës, për të rriturit.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Shiko: breshka të tregon rrugën me më pak rrotullime.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>Të lumtë!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n rrotullim: më pak nuk bëhet!</numerusform>
            <numerusform>%n rrotullime: më pak nuk bëhet!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>Ke bërë</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n rrotullim. Mund të bëhet edhe me</numerusform>
            <numerusform>%n rrotullime. Mund të bëhet edhe me</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>Shiko!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Brumilla është e lodhur: provo ngadalë, ngadalë.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>një hap përpara</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n hap përpara</numerusform>
            <numerusform>%n hapa përpara</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>rrotullohu djathtas</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>rrotullohu majtas</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n rrotullim, por breshka u përplas me një mur. Pa u përplasur duhen</numerusform>
            <numerusform>%n rrotullime, por breshka u përplas me një mur. Pa u përplasur duhen</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>Shtyp okej!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Para</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Rrotullo</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>Orar</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Kundërorar</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Rifillo</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Ekran i plotë</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Zëri</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Program: së pari vendosi kartat në rresht, pastaj breshka i ndjek.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Vendosi kartat në rresht që breshka të shkojë te dalja, pastaj shtyp Nisu!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>Kjo kartë e çon breshkën te një mur: ndryshoje!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>Kur kartat janë gati, shtyp Nisu!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>Mund t&apos;i vendosësh letrat edhe me tastet! Shigjeta lart është përpara, shigjetat majtas dhe djathtas rrotullojnë, dhe tasti Enter nis breshkën.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>Për të rriturit</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Kthehu te loja</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Zëri juaj</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Çdo fjali e lojës, me zërin e lojës dhe me tuajin. Regjistroni afër mikrofonit, në një vend të qetë: regjistrimi ndalet kur heshtni, ose pas njëzet sekondash.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Dëgjo</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Regjistro</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Ndalo</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Dëgjo regjistrimin</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>Mbaje gjithsesi</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Po regjistrohet: flisni tani.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Regjistrimi u ruajt: loja e thotë këtë fjali me zërin tuaj.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>Nuk dëgjohet asgjë: regjistrimi nuk mbahet. Afrohuni te mikrofoni dhe provoni përsëri.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>Regjistrimi është shumë i fortë dhe kërcet: nuk mbahet. Largohuni pak nga mikrofoni dhe provoni përsëri.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>Regjistrimi nuk mund të ruhet në dosjen e zërit.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>Nuk mund të regjistrohet: mungon një mikrofon ose serveri i zërit.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Zë i plotë edhe me lexuesin e ekranit</translation>
    </message>
</context>
</TS>
