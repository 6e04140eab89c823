<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Покажи дорогу цуценяті Арчі: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її до виходу! Якщо часто натикатимешся на стіни, у Брумілли увірветься терпець!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Покажи дорогу цуценяті Арчі: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її до виходу! Якщо часто натикатимешся на стіни, у Брумілли увірветься терпець!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translation>Покажи дорогу кроликові Таппо: він не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її до виходу!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translation>Покажи дорогу черепасі Джиджі: вона не знає, як вийти з лабіринту! Візьми долоньку мишкою і веди її до виходу! Якщо часто натикатимешся на стіни, у Брумілли увірветься терпець!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translation>МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише 10 поворотів!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translation>МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише 11 поворотів!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translation>МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку ПОВЕРНИ. На весь шлях вистачить лише 16 поворотів!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translation>БРРРР! гаряче!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translation>Не виходь за межі дошки!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translation>тут треба повернути!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translation>тут треба повернути!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translation>тут треба повернути!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translation>ДЯКУЮ!! ТИ МОЛОДЕЦЬ!! НАТИСНИ «ЗНОВУ», ЩОБ ЗІГРАТИ ЗІ МНОЮ ЩЕ РАЗ</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translation>ДЯКУЮ!! НАТИСНИ «ЗНОВУ», ЩОБ ЗІГРАТИ ЗІ МНОЮ ЩЕ РАЗ, МОЖЕ, З МЕНШОЮ КІЛЬКІСТЮ ПОВОРОТІВ!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translation>Перший лабіринт</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translation>Другий лабіринт</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translation>Третій лабіринт</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translation>Перший лабіринт GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translation>Другий лабіринт GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translation>Третій лабіринт GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>ЗНОВУ</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>ЗАКРИТИ</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translation>ВПЕРЕД</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>ПОВЕРНИ</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translation>ТЕРПІННЯ БРУМІЛЛИ</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translation>Це поворот номер</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translation>Вибери, куди повертати</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translation>Потім натисни кнопку</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translation>- (вправо)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translation>+ (вліво)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translation>Усе про гру на сайті</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translation>Лабіринти GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translation>Брумілла та її друзі</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translation>Відкриває %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translation>Починає цей лабіринт спочатку</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translation>Закриває гру</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translation>Черепаха робить крок уперед</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translation>Куди ПОВЕРНИ повертає черепаху</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translation>За годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translation>Проти годинникової стрілки</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translation>Стрілка за годинником</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translation>Вибрано поворот за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translation>Стрілка проти годинника</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translation>Вибрано поворот проти годинникової стрілки</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translation>Черепаха повертається на чверть оберту у вибраний бік</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translation>Що робити зараз</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translation>Відкриває сайт у браузері</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translation>Скільки разів натиснуто ПОВЕРНИ</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Сумне личко</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translation>У Брумілли урвався терпець</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translation>Терпіння Брумілли</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translation>Зелена смужка коротшає щоразу, коли долонька торкається стіни</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translation>Рамка терпіння</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translation>Дошка лабіринту</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translation>Проведи долоньку від тваринки до виходу, не торкаючись стін</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translation>Долонька з олівцем</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translation>Усміхнене личко</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translation>Долонька знайшла вихід</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translation>Цуценя</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translation>Кролик</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translation>Черепаха</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translation>Стрибає на вихід, коли черепаха до нього доходить</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translation>Вихід з лабіринту</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translation>Принеси сюди долоньку</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translation>Черепаха дивиться вгору</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translation>Черепаха дивиться вниз</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translation>Черепаха дивиться праворуч</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translation>Черепаха дивиться ліворуч</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translation>ВПЕРЕД веде її на крок у цей бік</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translation>Стіна %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translation>Не торкайся її долонькою</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translation>Розгортає гру на весь екран або знову зменшує</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translation>Голос і звуки (клавіша M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translation>Звук вимкнено</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translation>Вмикає і вимикає голос і звуки; також клавіша M</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translation>labirinti: невідомий параметр &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translation>labirinti: неочікуваний аргумент &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translation>labirinti: --livello потребує номера лабіринту: від %1 до %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translation>labirinti: лабіринту &apos;%3&apos; немає: вибери від %1 до %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translation>labirinti: %3 не приймає значення.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translation>labirinti: немає екрана, щоб показати гру (чи задано DISPLAY?).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translation>Можна грати й клавішами! Стрілки рухають долоньку, Enter її відпускає. Потім стрілка вгору — це ВПЕРЕД, а стрілки ліворуч і праворуч повертають.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translation>Вибирає мову написів і голосу</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translation>labirinti: мови &apos;%3&apos; немає: вибери одну з %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translation>Лабіринт %1 GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translation>Лабіринт %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку ПОВЕРНИ. Весь шлях можна пройти лише за %n поворот! Спробуй!</numerusform>
            <numerusform>МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку ПОВЕРНИ. Весь шлях можна пройти лише за %n повороти! Спробуй!</numerusform>
            <numerusform>МОЛОДЕЦЬ! Тепер пройди той самий шлях, натискаючи кнопку ВПЕРЕД. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку ПОВЕРНИ. Весь шлях можна пройти лише за %n поворотів! Спробуй!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n поворот! Спробуй!</numerusform>
            <numerusform>%n повороти! Спробуй!</numerusform>
            <numerusform>%n поворотів! Спробуй!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translation>Новий лабіринт</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translation>Відкриває наступний лабіринт</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translation>%1: рядок %2, стовпець %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translation>це не текстовий файл, а тека, fifo або пристрій.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translation>файл завеликий: щонайбільше 64 КБ.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translation>не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translation>неприпустимий символ у клітинці: постав пробіл або T для старту.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translation>після малюнка з 47 рядків можуть іти лише порожні рядки або коментарі з #.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translation>малюнок неповний: потрібно 47 рядків, від рамки вгорі до рамки внизу.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translation>стіна поза сіткою: малюнок має щонайбільше 37 стовпців.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translation>тут не може бути стіни: це місце тварини, долоньки або виходу.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translation>забагато стін: щонайбільше 19 прямих відрізків усередині рамки.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>немає старту: напиши T у клітинці внизу праворуч, рядок 44 і стовпець 34 малюнка.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translation>старт T має бути в клітинці внизу праворуч, рядок 44 і стовпець 34 малюнка.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translation>немає виходу: напиши U замість лівого краю в рядках 38, 40 і 42 малюнка.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>черепаха не може дійти від старту до виходу.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translation>у рядку вказано поворотів: %4, а найкоротший шлях має їх: %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translation>після «rotazioni:» має бути число, наприклад «rotazioni: 12».</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>Вийти можна за %n поворот.</numerusform>
            <numerusform>Вийти можна за %n повороти.</numerusform>
            <numerusform>Вийти можна за %n поворотів.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translation>labirinti: лабіринту &apos;%3&apos; немає: вибери число від 1 до 999999 або файл.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translation>labirinti: --esporta потребує номера нового лабіринту, від 4 до 999999, а не &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translation>Вийти з повного екрана</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translation>Вона вже знайшла вихід: тепер веди черепаху кнопками ВПЕРЕД і ПОВЕРНИ</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translation>Візьми долоньку</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>До виходу по прямій %n крок: ВПЕРЕД веде її на крок у цей бік</numerusform>
            <numerusform>До виходу по прямій %n кроки: ВПЕРЕД веде її на крок у цей бік</numerusform>
            <numerusform>До виходу по прямій %n кроків: ВПЕРЕД веде її на крок у цей бік</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>Один крок до виходу по прямій: ВПЕРЕД веде її на крок у цей бік</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translation>Веди долоньку до виходу, не торкаючись стін!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translation>Тепер веди цуценя: натисни Вперед!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translation>Тепер веди кролика: натисни Вперед!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translation>Тепер веди черепаху: натисни Вперед!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translation>Щоб повернути, вибери напрямок тут угорі, потім натисни Поверни!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translation>Натисни Вперед!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translation>Вибери напрямок і натисни Поверни!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translation>Вперед: один крок уперед.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translation>Поверни: повертає у вибраний бік.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translation>За годинниковою стрілкою: повертає так, як ідуть стрілки годинника.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translation>Проти годинникової стрілки: повертає проти стрілок годинника.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translation>Знову: починає все спочатку.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translation>Закрити: кінець гри.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translation>Грай у цей лабіринт.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translation>Повний екран: робить гру більшою або меншою.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translation>Звук: вмикає і вимикає голос.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translation>Сайт гри, для дорослих.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translation>Дивись: черепаха покаже тобі шлях з найменшою кількістю поворотів.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translation>Молодець!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n поворот: саме стільки і треба!</numerusform>
            <numerusform>%n повороти: саме стільки і треба!</numerusform>
            <numerusform>%n поворотів: саме стільки і треба!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translation>У тебе</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n поворот. А можна й за</numerusform>
            <numerusform>%n повороти. А можна й за</numerusform>
            <numerusform>%n поворотів. А можна й за</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translation>Дивись, як треба!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translation>Брумілла втомилася: спробуй потихеньку.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translation>один крок уперед</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n крок уперед</numerusform>
            <numerusform>%n кроки вперед</numerusform>
            <numerusform>%n кроків уперед</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translation>поверни праворуч</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translation>поверни ліворуч</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translation>Дивись</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translation>Твоя програма</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translation>Клацни, щоб послухати</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translation>Твої повороти і найменше можливе</translation>
    </message>
    <message>
        <source>Stella</source>
        <translation>Зірка</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translation>labirinti: не вдається записати &apos;%3&apos;: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translation>файл не має назви</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translation>його теки немає</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translation>на його місці символьне посилання</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translation>на його місці FIFO</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>на його місці тека</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translation>на його місці пристрій</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translation>туди не можна писати</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>диск заповнений</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n поворот. Але черепаха вдарилася об стіну. Без ударів треба</numerusform>
            <numerusform>%n повороти. Але черепаха вдарилася об стіну. Без ударів треба</numerusform>
            <numerusform>%n поворотів. Але черепаха вдарилася об стіну. Без ударів треба</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translation>Натисни OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Поверни</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>За годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Проти годинникової стрілки</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Знову</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translation>Програма: спершу виклади картки в ряд, потім черепаха йде за ними.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translation>Виклади картки в ряд, щоб привести черепаху до виходу, потім натисни Руш!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translation>Руш!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translation>Ця картка веде черепаху в стіну: зміни її!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translation>Коли картки готові, натисни Руш!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translation>Поворот ліворуч</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translation>Поворот праворуч</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translation>Найкраща програма</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: вперед на %n крок</numerusform>
            <numerusform>%1: вперед на %n кроки</numerusform>
            <numerusform>%1: вперед на %n кроків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: поворот ліворуч %n раз</numerusform>
            <numerusform>%1: поворот ліворуч %n рази</numerusform>
            <numerusform>%1: поворот ліворуч %n разів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: поворот праворуч %n раз</numerusform>
            <numerusform>%1: поворот праворуч %n рази</numerusform>
            <numerusform>%1: поворот праворуч %n разів</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translation>натрапляє на стіну</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translation>виконується</translation>
    </message>
    <message>
        <source>non serve</source>
        <translation>не потрібна</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translation>Лабіринти GIROSFERA: лабіринт, який можна змінити й передати іншим.</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translation>Гра на весь екран</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translation>Гра у вікні</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>Терпіння Брумілли витримає ще %n удар</numerusform>
            <numerusform>Терпіння Брумілли витримає ще %n удари</numerusform>
            <numerusform>Терпіння Брумілли витримає ще %n ударів</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translation>Черепаха закінчила показувати тобі шлях</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translation>стіна попереду</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translation>стіна ліворуч</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translation>стіна праворуч</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translation>жодної стіни попереду чи збоку</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>%n крок до виходу найкращим шляхом</numerusform>
            <numerusform>%n кроки до виходу найкращим шляхом</numerusform>
            <numerusform>%n кроків до виходу найкращим шляхом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>з %n поворотом</numerusform>
            <numerusform>з %n поворотами</numerusform>
            <numerusform>з %n поворотами</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translation>звідси жоден шлях не веде до виходу, не торкаючись стін</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translation>Де я</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>Лабіринти</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>Лабіринти вчителя, у теці %1</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>У теці ще немає жодного лабіринту (файлів .txt).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>Гра його не відкриває: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>рядок %2, стовпець %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>і ще %n файл, не показаний</numerusform>
            <numerusform>і ще %n файли, не показані</numerusform>
            <numerusform>і ще %n файлів, не показаних</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>Намалювати лабіринт</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>Почати з:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Порожній</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>Файл учителя</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>Виходу немає: черепаха не може дістатися від старту до виходу.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n пряма стіна, щонайбільше 19</numerusform>
            <numerusform>%n прямі стіни, щонайбільше 19</numerusform>
            <numerusform>%n прямих стін, щонайбільше 19</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>Поки що не можна зберегти: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n шматок стіни не вміщається в сітку (місце тварини і вихід), його прибрано.</numerusform>
            <numerusform>%n шматки стіни не вміщаються в сітку (місце тварини і вихід), їх прибрано.</numerusform>
            <numerusform>%n шматків стіни не вміщаються в сітку (місце тварини і вихід), їх прибрано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>Збережено в %1: він у черзі лабіринтів.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>Не вдається зберегти %1: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Назад до списку</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>Сітка лабіринту</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>Мишею: клацніть або протягніть по лінії між двома клітинками. Клавішами: стрілки рухають курсор, R повертає його, Пробіл ставить або прибирає стіну, Ctrl+Z скасовує.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>між рядом %1 і рядом %2, стовпець %3</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>між стовпцем %1 і стовпцем %2, ряд %3</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>стіна</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>вільно</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translation>labirinti: --stampa, --stampa-tappeto і --esporta потребують ще й назви файлу, який треба записати.</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translation>Картки для вирізання</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translation>Виріж по пунктирних лініях.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translation>Килимок: сторінка %1 з %2, ряд %3, стовпець %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translation>Тут приєднується сторінка %1</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translation>Розріж по мітках у кутах і склей сторінки скотчем. Кожен квадрат — один крок: 15 см.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n сторінка A4</numerusform>
            <numerusform>%n сторінки A4</numerusform>
            <numerusform>%n сторінок A4</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translation>Килимок має розмір %1 м на %2 м.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translation>Друк для класу</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translation>Лабіринт із кроками</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translation>Килимок для підлоги</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translation>Остання програма та її лабіринт</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translation>Програми ще немає: коли черепаха дійде до виходу, її програма буде тут.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translation>Перший стовпець</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translation>Останній стовпець</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translation>Перший ряд</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translation>Останній ряд</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Збережено в %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translation>Не збережено в %1: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translation>labirinti: &apos;%3&apos; — не проміжок: напиши два числа, наприклад 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translation>labirinti: &apos;%3&apos; виходить за межі лабіринту, що має від 1 до %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translation>labirinti: %3 діє лише з --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: килимок займає %n сторінку A4.</numerusform>
            <numerusform>labirinti: килимок займає %n сторінки A4.</numerusform>
            <numerusform>labirinti: килимок займає %n сторінок A4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translation>Картки можна класти й клавішами! Стрілка вгору — це вперед, стрілки ліворуч і праворуч повертають, Enter запускає черепаху.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translation>Тримай її натиснутою мишкою або веди стрілками до виходу</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>витримає ще %n удар</numerusform>
            <numerusform>витримає ще %n удари</numerusform>
            <numerusform>витримає ще %n ударів</numerusform>
        </translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>ПОВЕРНИ повертає черепаху за годинниковою стрілкою. Стрілки лишаються ігровими: вгору — це ВПЕРЕД, ліворуч і праворуч повертають; вниз переходить до іншого напрямку, а Пробіл його вибирає.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translation>ПОВЕРНИ повертає черепаху проти годинникової стрілки. Стрілки лишаються ігровими: вгору — це ВПЕРЕД, ліворуч і праворуч повертають; вниз переходить до іншого напрямку, а Пробіл його вибирає.</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translation>Що робити зараз: веди долоньку мишкою або стрілками, а Enter її відпускає.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translation>Для дорослих</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Назад до гри</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translation>Ваш голос</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translation>Кожна фраза гри, голосом гри і вашим. Записуйте біля мікрофона, у тихому місці: запис зупиняється, коли ви замовкаєте, або через 20 секунд.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Registra</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translation>Слухати запис</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translation>Усе одно зберегти</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translation>Іде запис: говоріть зараз.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translation>Запис збережено: гра каже цю фразу вашим голосом.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translation>Нічого не чути: запис не збережено. Підійдіть ближче до мікрофона і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translation>Запис надто гучний і тріщить: його не збережено. Відійдіть трохи від мікрофона і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translation>Запис не можна зберегти в теці голосу.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translation>Записати не можна: немає мікрофона або звукового сервера.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translation>Рівень мікрофона</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translation>Повний голос навіть з екранним читачем</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translation>Твоя черга, %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translation>Тепер черга: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translation>Немає жодної присутньої дитини</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translation>Одна дитина за раз біля дошки. Імена лишаються тільки в пам’яті гри: коли гру закрито, від них не лишається сліду.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Animale</source>
        <translation>Тварина</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translation>Мова вдома</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translation>як у класі</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>Відсутні</translation>
    </message>
    <message>
        <source>Salta</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translation>три лабіринти</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translation>усі на тому самому номері</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translation>усі на файлі вчительки</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translation>щоразу новий лабіринт, від номера</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translation>Передати чергу</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translation>Завершити урок</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translation>Прочитати таблицю</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translation>Таблиця класу</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Повороти</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Найменше</translation>
    </message>
    <message>
        <source>Urti</source>
        <translation>Удари</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Зірки</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translation>Лабіринт</translation>
    </message>
    <message>
        <source>Finito</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translation>Черга №</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>так</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translation>ще ні</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translation>%1: лабіринти %2, повороти %3, найменше %4, удари %5, зірки %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translation>Записано: %1 і %2.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translation>Ім’я, що починається з = + - @, записано в CSV з апострофом попереду, щоб електронна таблиця не сприйняла його як формулу.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translation>Завершити урок? Таблиця ніде не зберігається: спершу експортувати?</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translation>Завершити без експорту</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translation>Лабіринти: клас %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translation>%1 з %2 бантиком</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>червоним</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>помаранчевим</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>жовтим</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>зеленим</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>блакитним</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>синім</translation>
    </message>
    <message>
        <source>viola</source>
        <translation>фіолетовим</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>рожевим</translation>
    </message>
    <message>
        <source>marrone</source>
        <translation>коричневим</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translation>Назад до класу</translation>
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
        <translation>Використання: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|ФАЙЛ] [--lingua КОД]
              labirinti --stampa N|ФАЙЛ СТОРІНКА.pdf
              labirinti --esporta N ФАЙЛ.txt
              labirinti --stampa-carte КАРТКИ.pdf
              labirinti --stampa-tappeto N|ФАЙЛ [--colonne ВІД-ДО] [--righe ВІД-ДО] КИЛИМОК.pdf
              labirinti --grandi
              labirinti --help | --version
Лабіринти для малят: прокресли шлях до виходу, потім веди черепаху.

Параметри:
  -h, --help       Показує цю довідку і завершує роботу.
  -v, --version    Показує версію і завершує роботу.
  --fullscreen     Запускає гру на весь екран.
  --programma      Запускає режим програми: спершу картки, потім черепаха йде за ними.
  --grandi         Відкриває куточок для дорослих: запис власного голосу та інше.
  --classe         Починає зі сторінки класу: діти грають по черзі.
  --livello N      Спершу відкриває лабіринт N (від %1 до %2).
  --lingua КОД     Запускає гру цією мовою: %4.
  --labirinto N|ФАЙЛ
                   Спершу відкриває лабіринт N (від 1 до 999999) або файл учителя.
  --stampa N|ФАЙЛ СТОРІНКА.pdf
                   Записує лабіринт на сторінку A4 для друку і завершує роботу.
  --esporta N ФАЙЛ.txt
                   Записує новий лабіринт N як файл для вчителя і завершує роботу.
  --stampa-carte КАРТКИ.pdf
                   Записує аркуш карток для вирізання (вперед, поворот ліворуч,
                   поворот праворуч) і завершує роботу.
  --stampa-tappeto N|ФАЙЛ КИЛИМОК.pdf
                   Записує лабіринт як килимок для підлоги, 15 см на крок, на
                   пронумерованих сторінках A4 для склеювання, і завершує роботу.
  --colonne ВІД-ДО Із --stampa-tappeto: лише ці стовпці, наприклад 1-6.
  --righe ВІД-ДО   Із --stampa-tappeto: лише ці ряди, наприклад 15-23.

Клавіші:
  стрілки          Ведуть долоньку, на 4 пікселі за натискання; якщо тримати, повторюються.
  Пробіл, Enter    Відпускають долоньку там, де вона є.
  вгору            У другій частині: ВПЕРЕД.
  вліво, вправо    У другій частині: чверть оберту вліво, вправо (ПОВЕРНИ).
  F11              Вмикає і вимикає повний екран.
  Esc              Виходить із повного екрана.
  M                Вимикає і вмикає голос і звуки.
  W                Де я: рядок і стовпець долоньки або черепахи.
  Ctrl+G           Якщо тримати три секунди: куточок для дорослих.

Середовище:
  LABIRINTI_SOUND=0  Запускає гру з вимкненим звуком.
</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translation>Покажи дорогу цуценяті Арчі: воно не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди її до виходу! Якщо часто натикатимешся на стіни, у Брумілли увірветься терпець!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translation>Покажи дорогу кроликові Таппо: він не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди її до виходу!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translation>Покажи дорогу черепасі Джиджі: вона не знає, як вийти з лабіринту! Візьми долоньку мишкою, і веди її до виходу! Якщо часто натикатимешся на стіни, у Брумілли увірветься терпець!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translation>Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку поверни. На весь шлях вистачить лише десять поворотів!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translation>Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку поверни. На весь шлях вистачить лише одинадцять поворотів!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translation>Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку поверни. На весь шлях вистачить лише шістнадцять поворотів!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translation>Брруу! Гаряче!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translation>Не виходь за межі дошки!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translation>Тут треба повернути!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translation>Дякую! Ти молодець! Натисни кнопку Знову, щоб зіграти зі мною ще раз.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translation>Дякую! Натисни кнопку Знову, щоб зіграти зі мною ще раз. Може, із меншою кількістю поворотів!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translation>Перший лабіринт</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translation>Другий лабіринт</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translation>Третій лабіринт</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translation>Це поворот номер</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translation>Можна грати і клавішами! Стрілки рухають долоньку, а клавіша ентер її відпускає. Потім стрілка вгору — це вперед, а стрілки ліворуч і праворуч повертають.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translation>Молодець! Тепер пройди той самий шлях, натискаючи кнопку Вперед. Щоб змінити напрямок, вибери, куди повертати, і натисни кнопку поверни. Весь шлях можна пройти лише за</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n поворот! Спробуй!</numerusform>
            <numerusform>%n повороти! Спробуй!</numerusform>
            <numerusform>%n поворотів! Спробуй!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translation>Новий лабіринт</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translation>Веди долоньку до виходу, не торкаючись стін!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translation>Тепер веди цуценя: натисни Вперед!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translation>Тепер веди кролика: натисни Вперед!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translation>Тепер веди черепаху: натисни Вперед!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translation>Щоб повернути, вибери напрямок тут угорі, потім натисни поверни!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translation>Натисни Вперед!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translation>Вибери напрямок і натисни поверни!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translation>Вперед: один крок уперед.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translation>Поверни: повертає у вибраний бік.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translation>За годинниковою стрілкою: повертає так, як ідуть стрілки годинника.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translation>Проти годинникової стрілки: повертає проти стрілок годинника.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translation>Знову: починає все спочатку.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translation>Закрити: кінець гри.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translation>Грай у цей лабіринт.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translation>Повний екран: робить гру більшою або меншою.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translation>Звук: вмикає і вимикає голос.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translation>Сайт гри, для дорослих.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translation>Дивись: черепаха покаже тобі шлях із найменшою кількістю поворотів.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translation>Молодець!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n поворот: саме стільки і треба!</numerusform>
            <numerusform>%n повороти: саме стільки і треба!</numerusform>
            <numerusform>%n поворотів: саме стільки і треба!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translation>У тебе</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n поворот. А можна і за</numerusform>
            <numerusform>%n повороти. А можна і за</numerusform>
            <numerusform>%n поворотів. А можна і за</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translation>Дивись, як треба!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translation>Брумілла втомилася: спробуй потихеньку.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translation>Один крок уперед</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n крок уперед</numerusform>
            <numerusform>%n кроки вперед</numerusform>
            <numerusform>%n кроків уперед</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translation>Поверни праворуч</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translation>Поверни ліворуч</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n поворот. Але черепаха вдарилася об стіну. Без ударів треба</numerusform>
            <numerusform>%n повороти. Але черепаха вдарилася об стіну. Без ударів треба</numerusform>
            <numerusform>%n поворотів. Але черепаха вдарилася об стіну. Без ударів треба</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translation>Натисни окей!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translation>Поверни</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translation>За годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translation>Проти годинникової стрілки</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translation>Знову</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translation>Програма: спершу виклади картки в ряд, потім черепаха йде за ними.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translation>Виклади картки в ряд, щоб привести черепаху до виходу, потім натисни Руш!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translation>Ця картка веде черепаху в стіну: зміни її!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translation>Коли картки готові, натисни Руш!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translation>Картки можна класти й клавішами! Стрілка вгору — це вперед, стрілки ліворуч і праворуч повертають, а клавіша ентер запускає черепаху.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translation>Для дорослих</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translation>Назад до гри</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translation>Ваш голос</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translation>Кожна фраза гри, голосом гри і вашим. Записуйте біля мікрофона, у тихому місці: запис зупиняється, коли ви замовкаєте, або через двадцять секунд.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translation>Слухати запис</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translation>Усе одно зберегти</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translation>Іде запис: говоріть зараз.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translation>Запис збережено: гра каже цю фразу вашим голосом.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translation>Нічого не чути: запис не збережено. Підійдіть ближче до мікрофона і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translation>Запис надто гучний і тріщить: його не збережено. Відійдіть трохи від мікрофона і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translation>Запис не можна зберегти в теці голосу.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translation>Записати не можна: немає мікрофона або звукового сервера.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translation>Повний голос навіть з екранним читачем</translation>
    </message>
</context>
</TS>
