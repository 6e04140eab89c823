<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>帮小狗阿奇走出迷宫吧，它找不到出口！用鼠标抓住小手，一直走到出口！如果撞墙太多次，布鲁米拉就没有耐心啦！</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>帮小狗阿奇走出迷宫吧，它找不到出口！用鼠标抓住小手，一直走到出口！如果撞墙太多次，布鲁米拉就没有耐心啦！</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>帮小兔塔波走出迷宫吧，它找不到出口！用鼠标抓住小手，一直走到出口！</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>帮乌龟吉佳走出迷宫吧，它找不到出口！用鼠标抓住小手，一直走到出口！如果撞墙太多次，布鲁米拉就没有耐心啦！</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>太棒了！现在点“前进”按钮，把同样的路再走一遍。要换方向，先选好转的方向，再按“转弯”按钮。如果你很厉害，只要转10次就能走完全程！</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>太棒了！现在点“前进”按钮，把同样的路再走一遍。要换方向，先选好转的方向，再按“转弯”按钮。如果你很厉害，只要转11次就能走完全程！</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>太棒了！现在点“前进”按钮，把同样的路再走一遍。要换方向，先选好转的方向，再按“转弯”按钮。如果你很厉害，只要转16次就能走完全程！</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>嘶嘶嘶！你被烫到啦！</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>别离开黑板！</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这里要转弯！</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这里要转弯！</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这里要转弯！</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>谢谢你！！你真棒！！按“重来”，再和我玩一次</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>谢谢你！！按“重来”，再和我玩一次，也许可以少转几次！</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第一个迷宫</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第二个迷宫</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第三个迷宫</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>GIROSFERA的第一个迷宫</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>GIROSFERA的第二个迷宫</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>GIROSFERA的第三个迷宫</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>重来</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>前进</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>转弯</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>布鲁米拉的耐心</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>转弯次数</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>选择转弯的方向</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>然后按按钮</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation> - (向右)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>+ (向左)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>网站上有全部介绍</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>GIROSFERA的迷宫</translation>
    </message>
    <message>
        <source> - di </source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation> - 作者：</translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>布鲁米拉和她的朋友们</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>打开%1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>从头再玩这个迷宫</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>关闭游戏</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟向前走一步</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>“转弯”让乌龟转的方向</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>顺时针箭头</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>选好了顺时针</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>逆时针箭头</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>选好了逆时针</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟向选好的方向转四分之一圈</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>现在要做什么</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>在浏览器里打开网站</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你按了几次“转弯”</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>难过的脸</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>布鲁米拉没有耐心了</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>布鲁米拉的耐心</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>小手每碰到一次墙，绿色的条就变短一点</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>耐心框</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>迷宫黑板</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>把小手从小动物那里带到出口，不要碰到墙</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>拿着铅笔的小手</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>小手找到出口了</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>小狗</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>小兔</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟走到出口时，它会跳到出口上</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>迷宫出口</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>把小手带到这里</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟朝上</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟朝下</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟朝右</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟朝左</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>“前进”让它朝这个方向走一步</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第%1面墙</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>别用小手碰它</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>让游戏占满整个屏幕，或者再变小</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>声音（M键）</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>声音开着</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>声音关着</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>打开或关掉说话声和声音；也可以按M键</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：未知选项“%3”。</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：多余的参数“%3”。</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：--livello 需要一个迷宫编号：%1 到 %2。</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：没有迷宫“%3”：请选 %1 到 %2。</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：%3 不需要值。</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：没有可以显示游戏的屏幕（DISPLAY 设置了吗？）。</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你也可以用键盘玩！方向键移动小手，回车键放开它。然后，上键是“前进”，左键和右键让乌龟转弯。</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>选择文字和说话声的语言</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>中文</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：没有语言“%3”：请从 %4 中选一个。</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>GIROSFERA的第%1号迷宫</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第%1号迷宫</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>太棒了！现在点“前进”按钮，把同样的路再走一遍。要换方向，先选好转的方向，再按“转弯”按钮。如果你很厉害，只要转%n次就能走完全程！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n次就能走完！</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>一个新迷宫</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>打开下一个迷宫</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>%1：第%2行，第%3列：</translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这不是文本文件，而是文件夹、fifo 或设备。</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>文件太大了：最多 64 KB。</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>读不了这个文件。</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>格子里有不允许的字符：请用空格，或用 T 表示起点。</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>47 行的图画后面，只能有空行或以 # 开头的注释。</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>图画不完整：需要 47 行，从上面的边框到下面的边框。</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>有一面墙在网格外面：图画最多 37 列。</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这里不能放墙：这是小动物、小手或出口的位置。</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>墙太多了：边框里最多 19 段直线。</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>缺少起点：请在右下角的格子里写 T，也就是图画的第 44 行第 34 列。</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>起点 T 要放在右下角的格子里，也就是图画的第 44 行第 34 列。</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>缺少出口：请在图画第 38、40、42 行的左边框处写 U。</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟没法从起点走到出口。</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这一行写的是 %4 次转弯，但最短的路要 %5 次。</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>“rotazioni:”后面要写一个数字，比如“rotazioni: 12”。</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>转%n次就能出去。</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：没有迷宫“%3”：请选 1 到 999999 的数字，或者一个文件。</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：--esporta 需要一个新迷宫的编号，4 到 999999：不能是“%3”。</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>已经找到出口了：现在用“前进”和“转弯”带乌龟走</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>抓住小手</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>离出口直线距离%n步：“前进”让它朝这个方向走一步</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>离出口直线距离一步：“前进”让它朝这个方向走一步</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>把小手一直带到出口，不要碰到墙！</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>现在带小狗走：按“前进”！</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>现在带小兔走：按“前进”！</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>现在带乌龟走：按“前进”！</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>要转弯，先在上面选方向，再按“转弯”！</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>按“前进”！</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>选好方向，再按“转弯”！</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>前进：向前走一步。</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>转弯：朝你选的方向转。</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>顺时针：像钟表的指针那样转。</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>逆时针：和钟表的指针反着转。</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>重来：从头开始。</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>关闭：关掉游戏。</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>玩这个迷宫。</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>全屏：让游戏变大，或者变小。</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>声音：打开或关掉说话声。</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>游戏的网站，给大人看的。</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>看：乌龟给你看转弯最少的路。</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>太棒了！</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n次转弯：正好是最少的！</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你用了</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n次转弯。最少的次数是</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>看看怎么走！</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>布鲁米拉累了：慢慢来，轻轻地。</translation>
    </message>
    <message>
        <source>un passo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>一步</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n步</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>向右转</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>向左转</translation>
    </message>
    <message>
        <source>x%1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>看</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你的程序</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>点一下就能听到</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你的转弯次数，和最少的次数</translation>
    </message>
    <message>
        <source>Stella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>星星</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：写不了“%3”：%5。</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>文件没有名字</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>它的文件夹不存在</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>那里是一个符号链接</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>那里是一个 fifo</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>那里是一个文件夹</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>那里是一个设备</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>那里不允许写入</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>磁盘满了</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n次转弯，可是乌龟撞到墙了。不撞墙的话，最少的次数是</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>按“OK”！</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>前进</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>转弯</translation>
    </message>
    <message>
        <source>Orario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>重来</translation>
    </message>
    <message>
        <source>Esci</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Suono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>声音</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>GIROSFERA的迷宫：一个可以修改、可以分享的迷宫。</translation>
    </message>
    <message>
        <source>Programma</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>程序</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>程序：先把卡片排好，然后乌龟跟着卡片走。</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>把卡片排好，带乌龟走到出口，然后按“出发”！</translation>
    </message>
    <message>
        <source>Via!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>出发！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>停</translation>
    </message>
    <message>
        <source>Passo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>走一步</translation>
    </message>
    <message>
        <source>Togli</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>拿走</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>玩</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这张卡片让乌龟撞墙了：换一张吧！</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>卡片排好了，就按“出发”！</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>向前</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>向左转</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>向右转</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>最好的程序</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%1：向前%n步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%1：向左转%n次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%1：向右转%n次</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>撞到墙</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>正在走</translation>
    </message>
    <message>
        <source>non serve</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>用不上</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>游戏现在占满整个屏幕</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>游戏现在在窗口里</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>布鲁米拉的耐心还能再碰%n次墙</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>乌龟给你看完路了</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第%1排，第%2列</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>前面有墙</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>左边有墙</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>右边有墙</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>前面和两边都没有墙</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>沿着最好的路，离出口还有%n步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>要转%n次弯</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>从这里没有不碰墙就能走到出口的路</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>我在哪里</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：--stampa、--stampa-tappeto 和 --esporta 还需要要写入的文件名。</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>迷宫</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>老师的迷宫，在文件夹 %1 里</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>文件夹里还没有迷宫（.txt 文件）。</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>游戏打不开它：%1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>第%2行，第%3列：</translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>还有%n个文件没有列出来</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>画一个迷宫</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>从以下开始：</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>老师的文件</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>走不出去：乌龟没法从起点走到出口。</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n段直墙，最多19段</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>还不能保存：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>有%n段墙放不进网格（那是小动物和出口的位置），已经拿掉了。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>已保存到 %1：它已经在迷宫列表里了。</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>保存不了 %1：%2。</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>回到列表</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>迷宫的网格</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>用鼠标：在两个格子之间的线上点一下或拖动。用键盘：方向键移动光标，R 键转动光标，空格键放上或拿掉墙，Ctrl+Z 撤销。</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>第%1排和第%2排之间，第%3列</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>第%1列和第%2列之间，第%3排</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>墙</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>没有墙</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>要剪下来的卡片</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>沿着虚线剪下来。</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>地垫：第%1页，共%2页，第%3排，第%4列</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>这里接第%1页</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>沿着角上的记号剪开，用胶带把纸粘在一起。每个方格是一步：15 厘米。</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n张A4纸</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>地垫是%1米×%2米。</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>打印给班级用</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>带步子的迷宫</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>铺在地上的地垫</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>最后一个程序和它的迷宫</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>还没有程序：乌龟走到出口时，它的程序就会在这里。</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第一列</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>最后一列</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>第一排</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>最后一排</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>没有保存到 %1：%2。</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：“%3”不是一个范围：请写两个数字，比如 2-7。</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：“%3”超出了迷宫，迷宫是从 1 到 %5。</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti：%3 只能和 --stampa-tappeto 一起用。</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>labirinti：地垫有 %n 张 A4 纸。</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你也可以用键盘放卡片！上键是向前，左键和右键是转弯，回车键让乌龟出发。</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>“转弯”让乌龟顺时针转。方向键还是游戏里的用法：上键是“前进”，左键和右键是转弯；下键换到另一个方向，空格键选中它。</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>“转弯”让乌龟逆时针转。方向键还是游戏里的用法：上键是“前进”，左键和右键是转弯；下键换到另一个方向，空格键选中它。</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>用鼠标按住它，或者用方向键带着它，一直走到出口</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>现在要做什么：用鼠标或方向键移动小手，回车键放开它。</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>还能再碰%n次墙</numerusform>
        </translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>大人专区</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>回到游戏</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>你们的声音</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>游戏里的每一句话，有游戏的声音，也有你们的声音。请靠近麦克风，在安静的地方录音：你们不说话时，或者 20 秒以后，录音就会停下。</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>听</translation>
    </message>
    <message>
        <source>Registra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>录音</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>听录音</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>还是留着</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>正在录音：请现在说话。</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>录音保存好了：游戏会用你们的声音说这句话。</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>什么也听不到：这段录音没有留下。请靠近麦克风，再试一次。</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>录音太响，有杂音：没有留下。请离麦克风远一点，再试一次。</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>录音没法保存到声音文件夹里。</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>没法录音：没有麦克风，或者没有声音服务器。</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>有读屏软件时也完整朗读</translation>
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
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>用法：labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]
      labirinti --stampa N|FILE PAGE.pdf
      labirinti --esporta N FILE.txt
      labirinti --stampa-carte CARDS.pdf
      labirinti --stampa-tappeto N|FILE [--colonne FIRST-LAST] [--righe FIRST-LAST] MAT.pdf
      labirinti --grandi
      labirinti --help | --version
给小朋友的迷宫：先画出走出去的路，再带着乌龟走一遍。

选项：
  -h, --help       显示这个帮助，然后结束。
  -v, --version    显示版本，然后结束。
  --fullscreen     以全屏开始。
  --programma      以编程模式开始：先排卡片，再让乌龟跟着走。
  --grandi         打开大人的角落：录下自己的声音，还有别的。
  --classe         以班级页面开始：小朋友轮流玩。
  --livello N      先打开迷宫 N（%1 到 %2）。
  --lingua CODE    用这种语言开始：%4。
  --labirinto N|FILE
                   先打开迷宫 N（1 到 999999），或者老师的文件。
  --stampa N|FILE PAGE.pdf
                   把迷宫写到一张 A4 纸上用来打印，然后结束。
  --esporta N FILE.txt
                   把新迷宫 N 写成老师的文件，然后结束。
  --stampa-carte CARDS.pdf
                   写一张要剪下来的卡片纸（向前、向左转、向右转），然后结束。
  --stampa-tappeto N|FILE MAT.pdf
                   把迷宫写成铺在地上的地垫，每步 15 厘米，印在编了号的
                   A4 纸上，拼在一起，然后结束。
  --colonne FIRST-LAST
                   和 --stampa-tappeto 一起用：只要这几列，比如 1-6。
  --righe FIRST-LAST
                   和 --stampa-tappeto 一起用：只要这几排，比如 15-23。

按键：
  方向键           移动小手，每按一下 4 像素；按住不放会一直移动。
  空格、回车       把小手放在原地。
  上               第二部分：前进。
  左、右           第二部分：向左、向右转四分之一圈（转弯）。
  F11              打开或关掉全屏。
  Esc              退出全屏。
  M                关掉或打开说话声和声音。
  W                我在哪里：小手或乌龟所在的行和列。
  Ctrl+G           按住三秒：大人专区。

环境变量：
  LABIRINTI_SOUND=0  开始时声音关着。
</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>轮到你了，%1！</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>下一个：%1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>没有小朋友在</translation>
    </message>
    <message>
        <source>Classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>班级</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>每次一个小朋友到黑板前。名字只留在游戏的内存里：关掉游戏以后，什么都不会留下。</translation>
    </message>
    <message>
        <source>Nome</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>名字</translation>
    </message>
    <message>
        <source>Animale</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>小动物</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>家里的语言</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>和班级一样</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>添加</translation>
    </message>
    <message>
        <source>Assente</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>缺席</translation>
    </message>
    <message>
        <source>Salta</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>跳过</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>三个迷宫</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>大家用同一个编号</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>大家用老师的文件</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>每次一个新迷宫，编号从</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>换下一个</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>结束这节课</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>读表格</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>班级表格</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>小朋友</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>转弯</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>最少</translation>
    </message>
    <message>
        <source>Urti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>撞墙</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>星星</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>迷宫</translation>
    </message>
    <message>
        <source>Finito</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>轮次</translation>
    </message>
    <message>
        <source>sì</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>是</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>还没有</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>%1：迷宫%2个，转弯%3次，最少%4次，撞墙%5次，星星%6颗。</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>已写入 %1 和 %2。</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>以 = + - @ 开头的名字，在 CSV 里前面会加一个撇号，这样电子表格就不会把它当成公式。</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>写不了 %1：%2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>要结束这节课吗？表格不会保存在任何地方：要先导出吗？</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>不导出，直接结束</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>回到班级</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>迷宫：%1的班级</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>戴%2蝴蝶结的%1</translation>
    </message>
    <message>
        <source>rosso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>红色</translation>
    </message>
    <message>
        <source>arancione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>橙色</translation>
    </message>
    <message>
        <source>giallo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>verde</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>blu</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>viola</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>紫色</translation>
    </message>
    <message>
        <source>rosa</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>粉色</translation>
    </message>
    <message>
        <source>marrone</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>棕色</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bāng xiǎo gǒu Āqí zǒu chū mígōng ba, tā zhǎo bú dào chūkǒu! Yòng shǔbiāo zhuā zhù xiǎo shǒu, yìzhí zǒu dào chūkǒu! Rúguǒ zhuàng qiáng tài duō cì, Bùlǔmǐlā jiù méiyǒu nàixīn la!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bāng xiǎo tù Tǎbō zǒu chū mígōng ba, tā zhǎo bú dào chūkǒu! Yòng shǔbiāo zhuā zhù xiǎo shǒu, yìzhí zǒu dào chūkǒu!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bāng wūguī Jíjiā zǒu chū mígōng ba, tā zhǎo bú dào chūkǒu! Yòng shǔbiāo zhuā zhù xiǎo shǒu, yìzhí zǒu dào chūkǒu! Rúguǒ zhuàng qiáng tài duō cì, Bùlǔmǐlā jiù méiyǒu nàixīn la!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tài bàng le! Xiànzài diǎn qiánjìn ànniǔ, bǎ tóngyàng de lù zài zǒu yí biàn. Yào huàn fāngxiàng, xiān xuǎn hǎo zhuǎn de fāngxiàng, zài àn zhuǎnwān ànniǔ. Rúguǒ nǐ hěn lìhai, zhǐ yào zhuǎn shí cì jiù néng zǒu wán quánchéng!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tài bàng le! Xiànzài diǎn qiánjìn ànniǔ, bǎ tóngyàng de lù zài zǒu yí biàn. Yào huàn fāngxiàng, xiān xuǎn hǎo zhuǎn de fāngxiàng, zài àn zhuǎnwān ànniǔ. Rúguǒ nǐ hěn lìhai, zhǐ yào zhuǎn shíyī cì jiù néng zǒu wán quánchéng!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tài bàng le! Xiànzài diǎn qiánjìn ànniǔ, bǎ tóngyàng de lù zài zǒu yí biàn. Yào huàn fāngxiàng, xiān xuǎn hǎo zhuǎn de fāngxiàng, zài àn zhuǎnwān ànniǔ. Rúguǒ nǐ hěn lìhai, zhǐ yào zhuǎn shíliù cì jiù néng zǒu wán quánchéng!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Sīsīsī! Nǐ bèi tàng dào la!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bié líkāi hēibǎn!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhèlǐ yào zhuǎnwān!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Xièxie nǐ! Nǐ zhēn bàng! Àn chónglái, zài hé wǒ wán yí cì.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Xièxie nǐ! Àn chónglái, zài hé wǒ wán yí cì. Yěxǔ kěyǐ shǎo zhuǎn jǐ cì!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>dì yī gè mígōng</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>dì èr gè mígōng</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>dì sān gè mígōng</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhuǎnwān cìshù</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Nǐ yě kěyǐ yòng jiànpán wán! Fāngxiàng jiàn yídòng xiǎo shǒu, huíchē jiàn fàngkāi tā. Ránhòu, shàng jiàn shì qiánjìn, zuǒ jiàn hé yòu jiàn ràng wūguī zhuǎnwān.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhōngwén</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tài bàng le! Xiànzài diǎn qiánjìn ànniǔ, bǎ tóngyàng de lù zài zǒu yí biàn. Yào huàn fāngxiàng, xiān xuǎn hǎo zhuǎn de fāngxiàng, zài àn zhuǎnwān ànniǔ. Rúguǒ nǐ hěn lìhai, zhǐ yào zhuǎn</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n cì jiù néng zǒu wán!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>yí gè xīn mígōng</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bǎ xiǎo shǒu yìzhí dài dào chūkǒu, bú yào pèng dào qiáng!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Xiànzài dài xiǎo gǒu zǒu: àn qiánjìn!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Xiànzài dài xiǎo tù zǒu: àn qiánjìn!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Xiànzài dài wūguī zǒu: àn qiánjìn!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Yào zhuǎnwān, xiān zài shàngmiàn xuǎn fāngxiàng, zài àn zhuǎnwān!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Àn qiánjìn!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Xuǎn hǎo fāngxiàng, zài àn zhuǎnwān!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Qiánjìn: xiàng qián zǒu yí bù.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhuǎnwān: cháo nǐ xuǎn de fāngxiàng zhuǎn.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Shùnshízhēn: xiàng zhōngbiǎo de zhǐzhēn nàyàng zhuǎn.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Nìshízhēn: hé zhōngbiǎo de zhǐzhēn fǎn zhe zhuǎn.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Chónglái: cóng tóu kāishǐ.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Guānbì: guān diào yóuxì.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Wán zhège mígōng.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Quánpíng: ràng yóuxì biàn dà, huòzhě biàn xiǎo.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Shēngyīn: dǎkāi huò guān diào shuōhuà shēng.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Yóuxì de wǎngzhàn, gěi dàrén kàn de.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Kàn: wūguī gěi nǐ kàn zhuǎnwān zuì shǎo de lù.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tài bàng le!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n cì zhuǎnwān: zhènghǎo shì zuì shǎo de!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Nǐ yòng le</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n cì zhuǎnwān. Zuì shǎo de cìshù shì</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Kànkan zěnme zǒu!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bùlǔmǐlā lèi le: mànmàn lái, qīngqīng de.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>yí bù</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n bù</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>xiàng yòu zhuǎn</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>xiàng zuǒ zhuǎn</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n cì zhuǎnwān, kěshì wūguī zhuàng dào qiáng le. Bú zhuàng qiáng dehuà, zuì shǎo de cìshù shì</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Àn ōukèi!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Qiánjìn</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhuǎnwān</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Shùnshízhēn</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Nìshízhēn</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Chónglái</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Guānbì</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Quánpíng</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Shēngyīn</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Chéngxù: xiān bǎ kǎpiàn pái hǎo, ránhòu wūguī gēn zhe kǎpiàn zǒu.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Bǎ kǎpiàn pái hǎo, dài wūguī zǒu dào chūkǒu, ránhòu àn chūfā!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhè zhāng kǎpiàn ràng wūguī zhuàng qiáng le: huàn yì zhāng ba!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Kǎpiàn pái hǎo le, jiù àn chūfā!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Nǐ yě kěyǐ yòng jiànpán fàng kǎpiàn! Shàng jiàn shì xiàng qián, zuǒ jiàn hé yòu jiàn shì zhuǎnwān, huíchē jiàn ràng wūguī chūfā.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Dàrén zhuānqū</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Huí dào yóuxì</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Nǐmen de shēngyīn</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Yóuxì lǐ de měi yí jù huà, yǒu yóuxì de shēngyīn, yě yǒu nǐmen de shēngyīn. Qǐng kàojìn màikèfēng, zài ānjìng de dìfang lùyīn: nǐmen bù shuōhuà de shíhou, huòzhě èrshí miǎo yǐhòu, lùyīn jiù huì tíng xiàlái.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tīng</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Lùyīn</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tíngzhǐ lùyīn</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Tīng lùyīn</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Shānchú</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Háishi liúzhe</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Zhèngzài lùyīn: qǐng xiànzài shuōhuà.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Lùyīn bǎocún hǎo le: yóuxì huì yòng nǐmen de shēngyīn shuō zhè jù huà.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Shénme yě tīng bú dào: zhè duàn lùyīn méiyǒu liú xiàlái. Qǐng kàojìn màikèfēng, zài shì yí cì.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Lùyīn tài xiǎng le, yǒu záyīn: méiyǒu liú xiàlái. Qǐng lí màikèfēng yuǎn yìdiǎn, zài shì yí cì.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Lùyīn méi fǎ bǎocún dào shēngyīn wénjiànjiā lǐ.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Méi fǎ lùyīn: méiyǒu màikèfēng, huòzhě méiyǒu shēngyīn fúwùqì.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>Yǒu dú píng ruǎnjiàn shí yě wánzhěng lǎngdú</translation>
    </message>
</context>
</TS>
