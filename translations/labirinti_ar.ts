<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="it">
<context>
    <name>shown</name>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ساعد الجرو أرتشي على الخروج من المتاهة، فهو لا يعرف الطريق! أمسك اليد الصغيرة بالفأرة واذهب بها حتى المخرج! إذا اصطدمت بالجدران مرات كثيرة، سينفد صبر بروميلا!</translation>
    </message>
    <message>
        <source>Traccia la strada al cagnolino Arci che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!  Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ساعد الجرو أرتشي على الخروج من المتاهة، فهو لا يعرف الطريق! أمسك اليد الصغيرة بالفأرة واذهب بها حتى المخرج! إذا اصطدمت بالجدران مرات كثيرة، سينفد صبر بروميلا!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ساعد الأرنب تابّو على الخروج من المتاهة، فهو لا يعرف الطريق! أمسك اليد الصغيرة بالفأرة واذهب بها حتى المخرج!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia che non sa uscire dal labirinto! Aggancia con il mouse la manina e vai fino all&apos;uscita! Se vai a sbattere troppe volte la pazienza di Brumilla si esaurirà!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ساعد السلحفاة جيجا على الخروج من المتاهة، فهي لا تعرف الطريق! أمسك اليد الصغيرة بالفأرة واذهب بها حتى المخرج! إذا اصطدمت بالجدران مرات كثيرة، سينفد صبر بروميلا!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 10 rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل 10 دورات فقط!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 11 rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل 11 دورة فقط!</translation>
    </message>
    <message>
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo 16 rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل 16 دورة فقط!</translation>
    </message>
    <message>
        <source>BRRRR! hai bruciato!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>برررر! احترقت!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا تخرج من السبورة!</translation>
    </message>
    <message>
        <source>qui devi ruotare!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يجب أن تستدير هنا!</translation>
    </message>
    <message>
        <source>qui devi ruotare!7!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يجب أن تستدير هنا!</translation>
    </message>
    <message>
        <source>qui devi ruotare! </source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يجب أن تستدير هنا!</translation>
    </message>
    <message>
        <source>GRAZIE!! SEI STATO BRAVISSIMO!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>شكرًا!! أنت شاطر جدًا!! اضغط من جديد لتلعب معي مرة أخرى</translation>
    </message>
    <message>
        <source>GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME, FORSE DIMINUISCI IL NUMERO DI ROTAZIONI!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>شكرًا!! اضغط من جديد لتلعب معي مرة أخرى، وربما بدورات أقل!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة الأولى</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة الثانية</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة الثالثة</translation>
    </message>
    <message>
        <source>Primo labirinto di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة الأولى من GIROSFERA</translation>
    </message>
    <message>
        <source>Secondo labirinto di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة الثانية من GIROSFERA</translation>
    </message>
    <message>
        <source>Terzo labirinto di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة الثالثة من GIROSFERA</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>من جديد</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>AVANZA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر</translation>
    </message>
    <message>
        <source>PAZIENZA DI BRUMILLA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>صبر بروميلا</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>هذه الدورة رقم</translation>
    </message>
    <message>
        <source>Scegli il verso di rotazione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اختر جهة الدوران</translation>
    </message>
    <message>
        <source>Poi premi il pulsante</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ثم اضغط على الزر</translation>
    </message>
    <message>
        <source> - (orario)</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation> - (يمينًا)</translation>
    </message>
    <message>
        <source>+ (antiorario)</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>+ (يسارًا)</translation>
    </message>
    <message>
        <source>Tutte le informazioni sul sito</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>كل المعلومات على الموقع</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>متاهات GIROSFERA</translation>
    </message>
    <message>
        <source> - di </source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation> - من </translation>
    </message>
    <message>
        <source>Brumilla e i suoi amici</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بروميلا وأصدقاؤها</translation>
    </message>
    <message>
        <source>Apre il %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يفتح %1</translation>
    </message>
    <message>
        <source>Ricomincia questo labirinto da capo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يبدأ هذه المتاهة من أولها</translation>
    </message>
    <message>
        <source>Chiude il gioco</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يغلق اللعبة</translation>
    </message>
    <message>
        <source>La tartaruga fa un passo avanti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة تتقدم خطوة إلى الأمام</translation>
    </message>
    <message>
        <source>Il verso in cui RUOTA gira la tartaruga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الجهة التي يدير فيها زر استدر السلحفاة</translation>
    </message>
    <message>
        <source>Verso orario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Verso antiorario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Freccia oraria</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سهم مع عقارب الساعة</translation>
    </message>
    <message>
        <source>È scelto il verso orario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اخترت الدوران مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Freccia antioraria</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سهم عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>È scelto il verso antiorario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اخترت الدوران عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>La tartaruga gira di un quarto di giro nel verso scelto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة تدور ربع دورة في الجهة المختارة</translation>
    </message>
    <message>
        <source>Che cosa fare adesso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ماذا أفعل الآن</translation>
    </message>
    <message>
        <source>Apre il sito nel browser</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يفتح الموقع في المتصفح</translation>
    </message>
    <message>
        <source>Quante volte hai premuto RUOTA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>كم مرة ضغطت على استدر</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>وجه حزين</translation>
    </message>
    <message>
        <source>La pazienza di Brumilla è finita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>نفد صبر بروميلا</translation>
    </message>
    <message>
        <source>Pazienza di Brumilla</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>صبر بروميلا</translation>
    </message>
    <message>
        <source>La barra verde si accorcia ogni volta che la manina tocca un muro</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الشريط الأخضر يقصر كلما لمست اليد الصغيرة جدارًا</translation>
    </message>
    <message>
        <source>Cornice della pazienza</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إطار الصبر</translation>
    </message>
    <message>
        <source>Lavagna del labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سبورة المتاهة</translation>
    </message>
    <message>
        <source>Porta la manina dall&apos;animale fino all&apos;uscita senza toccare i muri</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>خذ اليد الصغيرة من الحيوان إلى المخرج دون أن تلمس الجدران</translation>
    </message>
    <message>
        <source>Manina con la matita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يد صغيرة تُمْسِكُ قلمًا</translation>
    </message>
    <message>
        <source>Faccina sorridente</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>وجه مبتسم</translation>
    </message>
    <message>
        <source>La manina ha trovato l&apos;uscita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اليد الصغيرة وجدت المخرج</translation>
    </message>
    <message>
        <source>Il cagnolino</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الجرو</translation>
    </message>
    <message>
        <source>Il coniglio</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الأرنب</translation>
    </message>
    <message>
        <source>La tartaruga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة</translation>
    </message>
    <message>
        <source>Salta sull&apos;uscita quando la tartaruga la raggiunge</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يقفز إلى المخرج حين تصل إليه السلحفاة</translation>
    </message>
    <message>
        <source>Uscita del labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مخرج المتاهة</translation>
    </message>
    <message>
        <source>Porta qui la manina</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أحضر اليد الصغيرة إلى هنا</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso l&apos;alto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة مُتَّجِهَةٌ إلى الأعلى</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso il basso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة مُتَّجِهَةٌ إلى الأسفل</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة مُتَّجِهَةٌ إلى اليمين</translation>
    </message>
    <message>
        <source>Tartaruga rivolta verso sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة مُتَّجِهَةٌ إلى اليسار</translation>
    </message>
    <message>
        <source>AVANZA la porta di un passo in questa direzione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>زر تقدّم يحركها خطوة في هذا الاتجاه</translation>
    </message>
    <message>
        <source>Muro %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الجدار %1</translation>
    </message>
    <message>
        <source>Non toccarlo con la manina</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا تلمسه باليد الصغيرة</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يكبّر اللعبة لتملأ الشاشة كلها، أو يصغّرها من جديد</translation>
    </message>
    <message>
        <source>Voce e suoni (tasto M)</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصوت والأصوات (مفتاح M)</translation>
    </message>
    <message>
        <source>Suono acceso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصوت مشغَّل</translation>
    </message>
    <message>
        <source>Suono spento</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصوت مطفأ</translation>
    </message>
    <message>
        <source>Accende e spegne la voce e i suoni; anche il tasto M</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يشغّل الصوت والأصوات ويطفئها؛ ومفتاح M أيضًا</translation>
    </message>
    <message>
        <source>labirinti: opzione sconosciuta &apos;%3&apos;.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: خيار غير معروف &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: argomento inatteso &apos;%3&apos;.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: معطى غير متوقع &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>labirinti: --livello vuole il numero di un labirinto: da %1 a %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: الخيار --livello يحتاج رقم متاهة: من %1 إلى %2.</translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli da %1 a %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: لا توجد متاهة &apos;%3&apos;: اختر من %1 إلى %2.</translation>
    </message>
    <message>
        <source>labirinti: %3 non vuole un valore.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: الخيار %3 لا يأخذ قيمة.</translation>
    </message>
    <message>
        <source>labirinti: non c&apos;è uno schermo su cui mostrare il gioco (DISPLAY è impostato?).</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: لا توجد شاشة تُعرض عليها اللعبة (هل DISPLAY مضبوط؟).</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, Invio la lascia. Poi la freccia in su è AVANZA, le frecce a sinistra e a destra fanno ruotare.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تستطيع أن تلعب بالمفاتيح أيضًا! الأسهم تحرك اليد الصغيرة، ومفتاح Enter يتركها. ثم السهم إلى الأعلى هو تقدّم، والسهمان إلى اليمين واليسار يديران.</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Sceglie la lingua delle scritte e della voce</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يختار لغة الكتابة والصوت</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>العربية</translation>
    </message>
    <message>
        <source>labirinti: la lingua &apos;%3&apos; non c&apos;è: scegli tra %4.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: لا توجد لغة &apos;%3&apos;: اختر واحدة من %4.</translation>
    </message>
    <message>
        <source>Labirinto %1 di GIROSFERA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة %1 من GIROSFERA</translation>
    </message>
    <message>
        <source>Labirinto %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة %1</translation>
    </message>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل %n دورة فقط!</numerusform>
            <numerusform>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل دورة واحدة فقط!</numerusform>
            <numerusform>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل دورتين فقط!</numerusform>
            <numerusform>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل %n دورات فقط!</numerusform>
            <numerusform>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل %n دورة فقط!</numerusform>
            <numerusform>أحسنت! الآن أعد الطريق نفسه بالنقر على زر تقدّم. لتغيير الاتجاه اختر جهة الدوران، ثم اضغط على زر استدر. إذا كنت شاطرًا، تستطيع أن تقطع الطريق كله وتستعمل %n دورة فقط!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n دورة فقط!</numerusform>
            <numerusform>دورة واحدة فقط!</numerusform>
            <numerusform>دورتين فقط!</numerusform>
            <numerusform>%n دورات فقط!</numerusform>
            <numerusform>%n دورة فقط!</numerusform>
            <numerusform>%n دورة فقط!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>متاهة جديدة</translation>
    </message>
    <message>
        <source>Apre il prossimo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يفتح المتاهة التالية</translation>
    </message>
    <message>
        <source>%1:%2:%3: </source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>%1: السطر %2، العمود %3: </translation>
    </message>
    <message>
        <source>non è un file di testo, ma una cartella, una fifo o un dispositivo.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>هذا ليس ملفًا نصيًا، بل مجلد أو fifo أو جهاز.</translation>
    </message>
    <message>
        <source>il file è troppo grande: al massimo 64 KB.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الملف كبير جدًا: 64 KB على الأكثر.</translation>
    </message>
    <message>
        <source>non riesco a leggere il file.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا أستطيع قراءة الملف.</translation>
    </message>
    <message>
        <source>carattere non valido in una casella: usa uno spazio, oppure T per la partenza.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>حرف غير مسموح في مربع: استعمل مسافة، أو T للانطلاق.</translation>
    </message>
    <message>
        <source>dopo il disegno, di 47 righe, possono venire solo righe vuote o commenti con #.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بعد الرسم، وهو 47 سطرًا، لا تأتي إلا أسطر فارغة أو تعليقات تبدأ بـ #.</translation>
    </message>
    <message>
        <source>il disegno è incompleto: servono 47 righe, dalla cornice in alto a quella in basso.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الرسم ناقص: يحتاج 47 سطرًا، من الإطار في الأعلى إلى الإطار في الأسفل.</translation>
    </message>
    <message>
        <source>un muro fuori dalla griglia: il disegno ha al massimo 37 colonne.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جدار خارج الشبكة: الرسم فيه 37 عمودًا على الأكثر.</translation>
    </message>
    <message>
        <source>qui non può stare un muro: è il posto dell&apos;animale, della manina o dell&apos;uscita.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يمكن أن يكون هنا جدار: هذا مكان الحيوان أو اليد الصغيرة أو المخرج.</translation>
    </message>
    <message>
        <source>troppi muri: al massimo 19 tratti diritti dentro la cornice.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جدران كثيرة جدًا: 19 قطعة مستقيمة على الأكثر داخل الإطار.</translation>
    </message>
    <message>
        <source>manca la partenza: scrivi T nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الانطلاق ناقص: اكتب T في المربع أسفل اليمين، السطر 44 والعمود 34 من الرسم.</translation>
    </message>
    <message>
        <source>la partenza T va nella casella in basso a destra, riga 44 e colonna 34 del disegno.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الانطلاق T يوضع في المربع أسفل اليمين، السطر 44 والعمود 34 من الرسم.</translation>
    </message>
    <message>
        <source>manca l&apos;uscita: scrivi U al posto del bordo sinistro nelle righe 38, 40 e 42 del disegno.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المخرج ناقص: اكتب U مكان الحافة اليسرى في الأسطر 38 و40 و42 من الرسم.</translation>
    </message>
    <message>
        <source>la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السلحفاة لا تستطيع الوصول من الانطلاق إلى المخرج.</translation>
    </message>
    <message>
        <source>la riga dice %4 rotazioni, ma il percorso più corto ne ha %5.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>السطر يقول %4 دورات، لكن أقصر طريق فيه %5.</translation>
    </message>
    <message>
        <source>dopo «rotazioni:» ci vuole un numero, per esempio «rotazioni: 12».</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بعد «rotazioni:» يجب أن يأتي رقم، مثلًا «rotazioni: 12».</translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>الخروج بـ%n دورة.</numerusform>
            <numerusform>الخروج بدورة واحدة.</numerusform>
            <numerusform>الخروج بدورتين.</numerusform>
            <numerusform>الخروج بـ%n دورات.</numerusform>
            <numerusform>الخروج بـ%n دورة.</numerusform>
            <numerusform>الخروج بـ%n دورة.</numerusform>
        </translation>
    </message>
    <message>
        <source>labirinti: il labirinto &apos;%3&apos; non c&apos;è: scegli un numero da 1 a 999999 o un file.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: لا توجد متاهة &apos;%3&apos;: اختر رقمًا من 1 إلى 999999، أو ملفًا.</translation>
    </message>
    <message>
        <source>labirinti: --esporta vuole il numero di un labirinto nuovo, da 4 a 999999: non &apos;%3&apos;.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: الخيار --esporta يحتاج رقم متاهة جديدة، من 4 إلى 999999: وليس &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Esci dallo schermo intero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اخرج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Ha già trovato l&apos;uscita: ora guida la tartaruga con AVANZA e RUOTA</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>وجدت المخرج من قبل: الآن قُد السلحفاة بزرّي تقدّم واستدر</translation>
    </message>
    <message>
        <source>Aggancia la manina</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أمسك اليد الصغيرة</translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>على بعد %n خطوة من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</numerusform>
            <numerusform>على بعد خطوة واحدة من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</numerusform>
            <numerusform>على بعد خطوتين من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</numerusform>
            <numerusform>على بعد %n خطوات من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</numerusform>
            <numerusform>على بعد %n خطوة من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</numerusform>
            <numerusform>على بعد %n خطوة من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</numerusform>
        </translation>
    </message>
    <message>
        <source>A un passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>على بعد خطوة واحدة من المخرج في خط مستقيم: زر تقدّم يحركها خطوة في هذا الاتجاه</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>خذ اليد الصغيرة حتى المخرج، دون أن تلمس الجدران!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الآن قُد الجرو: اضغط تقدّم!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الآن قُد الأرنب: اضغط تقدّم!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الآن قُد السلحفاة: اضغط تقدّم!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لكي تستدير، اختر الجهة هنا فوق، ثم اضغط استدر!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اضغط تقدّم!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اختر الجهة واضغط استدر!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تقدّم: خطوة إلى الأمام.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر: تدور في الجهة التي اخترتها.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مع عقارب الساعة: تدور مثل عقارب الساعة.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عكس عقارب الساعة: تدور عكس عقارب الساعة.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>من جديد: تبدأ من الأول.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إغلاق: يغلق اللعبة.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>العب هذه المتاهة.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ملء الشاشة: يكبّر اللعبة، أو يصغّرها.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصوت: يشغّل الصوت ويطفئه.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>موقع اللعبة، للكبار.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انظر: السلحفاة تريك الطريق بأقل عدد من الدورات.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أحسنت!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n دورة: هذا أقل عدد!</numerusform>
            <numerusform>دورة واحدة: هذا أقل عدد!</numerusform>
            <numerusform>دورتان: هذا أقل عدد!</numerusform>
            <numerusform>%n دورات: هذا أقل عدد!</numerusform>
            <numerusform>%n دورة: هذا أقل عدد!</numerusform>
            <numerusform>%n دورة: هذا أقل عدد!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استعملت</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n دورة. وأقل عدد هو</numerusform>
            <numerusform>دورة واحدة. وأقل عدد هو</numerusform>
            <numerusform>دورتين. وأقل عدد هو</numerusform>
            <numerusform>%n دورات. وأقل عدد هو</numerusform>
            <numerusform>%n دورة. وأقل عدد هو</numerusform>
            <numerusform>%n دورة. وأقل عدد هو</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انظر كيف!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بروميلا تعبت: جرّب على مهل، بهدوء.</translation>
    </message>
    <message>
        <source>un passo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>خطوة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n خطوة</numerusform>
            <numerusform>خطوة واحدة</numerusform>
            <numerusform>خطوتان</numerusform>
            <numerusform>%n خطوات</numerusform>
            <numerusform>%n خطوة</numerusform>
            <numerusform>%n خطوة</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر يمينًا</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر يسارًا</translation>
    </message>
    <message>
        <source>x%1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Guarda</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انظر</translation>
    </message>
    <message>
        <source>Il tuo programma</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>برنامجك</translation>
    </message>
    <message>
        <source>Cliccalo per sentirlo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انقر عليه لتسمعه</translation>
    </message>
    <message>
        <source>Le tue rotazioni, e le meno possibili</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>دوراتك، وأقل عدد ممكن</translation>
    </message>
    <message>
        <source>Stella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>labirinti: non riesco a scrivere &apos;%3&apos;: %5.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: لا أستطيع كتابة &apos;%3&apos;: %5.</translation>
    </message>
    <message>
        <source>manca il nome del file</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الملف ليس له اسم</translation>
    </message>
    <message>
        <source>la sua cartella non c&apos;è</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مجلده غير موجود</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un collegamento simbolico</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>في مكانه رابط رمزي</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una fifo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>في مكانه fifo</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>في مكانه مجلد</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un dispositivo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>في مكانه جهاز</translation>
    </message>
    <message>
        <source>non si può scrivere lì</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الكتابة هناك غير مسموحة</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>القرص ممتلئ</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n دورة، لكن السلحفاة اصطدمت بجدار. ودون اصطدام، أقل عدد هو</numerusform>
            <numerusform>دورة واحدة، لكن السلحفاة اصطدمت بجدار. ودون اصطدام، أقل عدد هو</numerusform>
            <numerusform>دورتان، لكن السلحفاة اصطدمت بجدار. ودون اصطدام، أقل عدد هو</numerusform>
            <numerusform>%n دورات، لكن السلحفاة اصطدمت بجدار. ودون اصطدام، أقل عدد هو</numerusform>
            <numerusform>%n دورة، لكن السلحفاة اصطدمت بجدار. ودون اصطدام، أقل عدد هو</numerusform>
            <numerusform>%n دورة، لكن السلحفاة اصطدمت بجدار. ودون اصطدام، أقل عدد هو</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi OK!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اضغط OK!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر</translation>
    </message>
    <message>
        <source>Orario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>من جديد</translation>
    </message>
    <message>
        <source>Esci</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Suono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Labirinti di GIROSFERA: un labirinto da cambiare e condividere.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>متاهات GIROSFERA: متاهة تغيّرها وتشاركها مع غيرك.</translation>
    </message>
    <message>
        <source>Programma</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>البرنامج: رتّب البطاقات أولًا، ثم تتبعها السلحفاة.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>رتّب البطاقات لتأخذ السلحفاة إلى المخرج، ثم اضغط انطلق!</translation>
    </message>
    <message>
        <source>Via!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انطلق!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>قف</translation>
    </message>
    <message>
        <source>Passo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Togli</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>العب</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>هذه البطاقة تأخذ السلحفاة إلى جدار: غيّرها!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عندما تكون البطاقات جاهزة، اضغط انطلق!</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إلى الأمام</translation>
    </message>
    <message>
        <source>Gira a sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر يسارًا</translation>
    </message>
    <message>
        <source>Gira a destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استدر يمينًا</translation>
    </message>
    <message>
        <source>Il programma migliore</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أفضل برنامج</translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%1: إلى الأمام %n خطوة</numerusform>
            <numerusform>%1: إلى الأمام خطوة واحدة</numerusform>
            <numerusform>%1: إلى الأمام خطوتين</numerusform>
            <numerusform>%1: إلى الأمام %n خطوات</numerusform>
            <numerusform>%1: إلى الأمام %n خطوة</numerusform>
            <numerusform>%1: إلى الأمام %n خطوة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%1: استدر يسارًا %n مرة</numerusform>
            <numerusform>%1: استدر يسارًا مرة واحدة</numerusform>
            <numerusform>%1: استدر يسارًا مرتين</numerusform>
            <numerusform>%1: استدر يسارًا %n مرات</numerusform>
            <numerusform>%1: استدر يسارًا %n مرة</numerusform>
            <numerusform>%1: استدر يسارًا %n مرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%1: استدر يمينًا %n مرة</numerusform>
            <numerusform>%1: استدر يمينًا مرة واحدة</numerusform>
            <numerusform>%1: استدر يمينًا مرتين</numerusform>
            <numerusform>%1: استدر يمينًا %n مرات</numerusform>
            <numerusform>%1: استدر يمينًا %n مرة</numerusform>
            <numerusform>%1: استدر يمينًا %n مرة</numerusform>
        </translation>
    </message>
    <message>
        <source>incontra un muro</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تصطدم بجدار</translation>
    </message>
    <message>
        <source>in corsa</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تسير الآن</translation>
    </message>
    <message>
        <source>non serve</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا حاجة إليها</translation>
    </message>
    <message>
        <source>Il gioco è a schermo intero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اللعبة تَمْلَأُ الشاشة كلها</translation>
    </message>
    <message>
        <source>Il gioco è in una finestra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اللعبة في نافذة</translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>لم يَعُدْ صبر بروميلا يَتَحَمَّلُ أي اصطدام</numerusform>
            <numerusform>ما زال صبر بروميلا يَتَحَمَّلُ اصطدامًا واحدًا</numerusform>
            <numerusform>ما زال صبر بروميلا يَتَحَمَّلُ اصطدامين</numerusform>
            <numerusform>ما زال صبر بروميلا يَتَحَمَّلُ %n اصطدامات</numerusform>
            <numerusform>ما زال صبر بروميلا يَتَحَمَّلُ %n اصطدامًا</numerusform>
            <numerusform>ما زال صبر بروميلا يَتَحَمَّلُ %n اصطدام</numerusform>
        </translation>
    </message>
    <message>
        <source>La tartaruga ha finito di mostrarti la strada</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انْتَهَتِ السلحفاة من أَنْ تُرِيَكَ الطريق</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصف %1 من الأعلى، العمود %2 من اليسار</translation>
    </message>
    <message>
        <source>muro davanti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جدار أمامها</translation>
    </message>
    <message>
        <source>muro a sinistra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جدار على يسارها</translation>
    </message>
    <message>
        <source>muro a destra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جدار على يمينها</translation>
    </message>
    <message>
        <source>nessun muro davanti né ai lati</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا جدار أمامها ولا على جانبيها</translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>لم تَبْقَ أي خطوة حتى المَخْرَج في أفضل طريق</numerusform>
            <numerusform>بَقِيَتْ خطوة واحدة حتى المَخْرَج في أفضل طريق</numerusform>
            <numerusform>بَقِيَتْ خطوتان حتى المَخْرَج في أفضل طريق</numerusform>
            <numerusform>بَقِيَتْ %n خطوات حتى المَخْرَج في أفضل طريق</numerusform>
            <numerusform>بَقِيَتْ %n خطوة حتى المَخْرَج في أفضل طريق</numerusform>
            <numerusform>بَقِيَتْ %n خطوة حتى المَخْرَج في أفضل طريق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>دون أي دورة</numerusform>
            <numerusform>بدورة واحدة</numerusform>
            <numerusform>بدورتين</numerusform>
            <numerusform>بـ%n دورات</numerusform>
            <numerusform>بـ%n دورة</numerusform>
            <numerusform>بـ%n دورة</numerusform>
        </translation>
    </message>
    <message>
        <source>da qui nessuna strada porta all&apos;uscita senza toccare i muri</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>من هنا لا يُوجَدُ طريق إلى المَخْرَج دون أَنْ تَلْمِسَ الجُدْران</translation>
    </message>
    <message>
        <source>Dove sono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أين أنا</translation>
    </message>
    <message>
        <source>labirinti: --stampa, --stampa-tappeto e --esporta vogliono anche il nome del file da scrivere.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: الخيارات --stampa و--stampa-tappeto و--esporta تحتاج أيضًا اسم الملف الذي يُكتب.</translation>
    </message>
    <message>
        <source>Labirinti</source>
        <translation>المتاهات</translation>
    </message>
    <message>
        <source>I labirinti dell&apos;insegnante, nella cartella %1</source>
        <translation>متاهات المعلّم، في المجلد ‪%1‬</translation>
    </message>
    <message>
        <source>La cartella non ha ancora nessun labirinto (file .txt).</source>
        <translation>المجلد ليس فيه أي متاهة بعد (ملفات .txt).</translation>
    </message>
    <message>
        <source>Il gioco non lo apre: %1</source>
        <translation>اللعبة لا تفتحه: %1</translation>
    </message>
    <message>
        <source>riga %2, colonna %3: </source>
        <translation>السطر %2، العمود %3: </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>و%n ملف آخر، غير معروض</numerusform>
            <numerusform>وملف آخر، غير معروض</numerusform>
            <numerusform>وملفان آخران، غير معروضين</numerusform>
            <numerusform>و%n ملفات أخرى، غير معروضة</numerusform>
            <numerusform>و%n ملفًا آخر، غير معروضة</numerusform>
            <numerusform>و%n ملف آخر، غير معروضة</numerusform>
        </translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>عدّل</translation>
    </message>
    <message>
        <source>Disegna un labirinto</source>
        <translation>ارسم متاهة</translation>
    </message>
    <message>
        <source>Comincia da:</source>
        <translation>ابدأ من:</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>File dell&apos;insegnante</source>
        <translation>ملف المعلّم</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Non si esce: la tartaruga non può arrivare dalla partenza all&apos;uscita.</source>
        <translation>لا طريق للخروج: السلحفاة لا تستطيع الوصول من الانطلاق إلى المخرج.</translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n جدار مستقيم، 19 على الأكثر</numerusform>
            <numerusform>جدار مستقيم واحد، 19 على الأكثر</numerusform>
            <numerusform>جداران مستقيمان، 19 على الأكثر</numerusform>
            <numerusform>%n جدران مستقيمة، 19 على الأكثر</numerusform>
            <numerusform>%n جدارًا مستقيمًا، 19 على الأكثر</numerusform>
            <numerusform>%n جدار مستقيم، 19 على الأكثر</numerusform>
        </translation>
    </message>
    <message>
        <source>Non si può ancora salvare: %1</source>
        <translation>لا يمكن الحفظ بعد: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n قطعة جدار لا مكان لها في الشبكة (مكان الحيوان والمخرج)، فأُزيلت.</numerusform>
            <numerusform>قطعة جدار واحدة لا مكان لها في الشبكة (مكان الحيوان والمخرج)، فأُزيلت.</numerusform>
            <numerusform>قطعتا جدار لا مكان لهما في الشبكة (مكان الحيوان والمخرج)، فأُزيلتا.</numerusform>
            <numerusform>%n قطع جدار لا مكان لها في الشبكة (مكان الحيوان والمخرج)، فأُزيلت.</numerusform>
            <numerusform>%n قطعة جدار لا مكان لها في الشبكة (مكان الحيوان والمخرج)، فأُزيلت.</numerusform>
            <numerusform>%n قطعة جدار لا مكان لها في الشبكة (مكان الحيوان والمخرج)، فأُزيلت.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome del file</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Salvato in %1: è nella fila dei labirinti.</source>
        <translation>حُفظ في ‪%1‬: صار في قائمة المتاهات.</translation>
    </message>
    <message>
        <source>Non riesco a salvare %1: %2.</source>
        <translation>لا أستطيع حفظ ‪%1‬: %2.</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>عودة إلى القائمة</translation>
    </message>
    <message>
        <source>Griglia del labirinto</source>
        <translation>شبكة المتاهة</translation>
    </message>
    <message>
        <source>Con il mouse: clicca o trascina su una linea fra due caselle. Con i tasti: le frecce spostano il cursore, R lo gira, Spazio mette o toglie il muro, Ctrl+Z annulla.</source>
        <translation>بالفأرة: انقر أو اسحب على خط بين مربعين. بالمفاتيح: الأسهم تحرّك المؤشر، ومفتاح R يديره، ومفتاح المسافة يضع الجدار أو يزيله، وCtrl+Z يتراجع.</translation>
    </message>
    <message>
        <source>fra la riga %1 e la riga %2, colonna %3</source>
        <translation>بين الصف %1 والصف %2 من الأعلى، العمود %3 من اليسار</translation>
    </message>
    <message>
        <source>fra la colonna %1 e la colonna %2, riga %3</source>
        <translation>بين العمود %1 والعمود %2 من اليسار، الصف %3 من الأعلى</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>جدار</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>Carte da ritagliare</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بطاقات للقص</translation>
    </message>
    <message>
        <source>Ritaglia lungo le linee tratteggiate.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>قُصّ على الخطوط المتقطعة.</translation>
    </message>
    <message>
        <source>Tappeto: pagina %1 di %2, riga %3, colonna %4</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>البساط: الصفحة %1 من %2، الصف %3، العمود %4</translation>
    </message>
    <message>
        <source>Qui si unisce la pagina %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>هنا تُلصق الصفحة %1</translation>
    </message>
    <message>
        <source>Taglia lungo i segni agli angoli, unisci le pagine con lo scotch. Ogni quadrato è un passo: 15 cm.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>قُصّ على العلامات في الزوايا، وألصق الصفحات بالشريط اللاصق. كل مربع خطوة واحدة: 15 سم.</translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>%n صفحة A4</numerusform>
            <numerusform>صفحة A4 واحدة</numerusform>
            <numerusform>صفحتان A4</numerusform>
            <numerusform>%n صفحات A4</numerusform>
            <numerusform>%n صفحة A4</numerusform>
            <numerusform>%n صفحة A4</numerusform>
        </translation>
    </message>
    <message>
        <source>Il tappeto misura %1 m per %2 m.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مقاس البساط %1 م في %2 م.</translation>
    </message>
    <message>
        <source>Stampa per la classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>طباعة للقسم</translation>
    </message>
    <message>
        <source>Il labirinto con i passi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة مع خطواتها</translation>
    </message>
    <message>
        <source>Tappeto per il pavimento</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بساط للأرض</translation>
    </message>
    <message>
        <source>L&apos;ultimo programma e il suo labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>آخر برنامج ومتاهته</translation>
    </message>
    <message>
        <source>Ancora nessun programma: quando la tartaruga arriva all&apos;uscita, qui c&apos;è il suo programma.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يوجد برنامج بعد: عندما تصل السلحفاة إلى المخرج، يظهر برنامجها هنا.</translation>
    </message>
    <message>
        <source>Prima colonna</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>العمود الأول</translation>
    </message>
    <message>
        <source>Ultima colonna</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>العمود الأخير</translation>
    </message>
    <message>
        <source>Prima riga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصف الأول</translation>
    </message>
    <message>
        <source>Ultima riga</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصف الأخير</translation>
    </message>
    <message>
        <source>Salva il PDF</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>احفظ ملف PDF</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>حُفظ في ‪%1‬</translation>
    </message>
    <message>
        <source>Non salvato in %1: %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لم يُحفظ في ‪%1‬: %2.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; non è un intervallo: scrivi due numeri, per esempio 2-7.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: &apos;%3&apos; ليس مجالًا: اكتب رقمين، مثلًا 2-7.</translation>
    </message>
    <message>
        <source>labirinti: &apos;%3&apos; esce dal labirinto, che va da 1 a %5.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: &apos;%3&apos; يخرج عن المتاهة، وهي من 1 إلى %5.</translation>
    </message>
    <message>
        <source>labirinti: %3 vale solo con --stampa-tappeto.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>labirinti: الخيار %3 لا يصلح إلا مع --stampa-tappeto.</translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>labirinti: البساط من %n صفحة A4.</numerusform>
            <numerusform>labirinti: البساط من صفحة A4 واحدة.</numerusform>
            <numerusform>labirinti: البساط من صفحتين A4.</numerusform>
            <numerusform>labirinti: البساط من %n صفحات A4.</numerusform>
            <numerusform>labirinti: البساط من %n صفحة A4.</numerusform>
            <numerusform>labirinti: البساط من %n صفحة A4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, Invio fa partire la tartaruga.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تستطيع أن تضع البطاقات بالمفاتيح أيضًا! السهم إلى الأعلى هو إلى الأمام، والسهمان إلى اليسار واليمين يديران، ومفتاح Enter يُطلق السلحفاة.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso orario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>زر استدر يدير السلحفاة مع عقارب الساعة. الأسهم تبقى أسهم اللعبة: الأعلى هو تقدّم، واليسار واليمين للدوران؛ والأسفل ينتقل إلى الجهة الأخرى، ومفتاح Space يختارها.</translation>
    </message>
    <message>
        <source>RUOTA gira la tartaruga in senso antiorario. Le frecce restano quelle del gioco: su è AVANZA, sinistra e destra fanno ruotare; giù passa all&apos;altro verso e Spazio lo sceglie.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>زر استدر يدير السلحفاة عكس عقارب الساعة. الأسهم تبقى أسهم اللعبة: الأعلى هو تقدّم، واليسار واليمين للدوران؛ والأسفل ينتقل إلى الجهة الأخرى، ومفتاح Space يختارها.</translation>
    </message>
    <message>
        <source>Tienila premuta con il mouse, o portala con le frecce, fino all&apos;uscita</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اضغط عليها بالفأرة، أو حرّكها بالأسهم، حتى المخرج</translation>
    </message>
    <message>
        <source>Che cosa fare adesso: porta la manina con il mouse o con le frecce, e Invio la lascia.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ماذا أفعل الآن: حرّك اليد الصغيرة بالفأرة أو بالأسهم، ومفتاح Enter يتركها.</translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>لم يعد يتحمّل أي اصطدام</numerusform>
            <numerusform>ما زال يتحمّل اصطدامًا واحدًا</numerusform>
            <numerusform>ما زال يتحمّل اصطدامين</numerusform>
            <numerusform>ما زال يتحمّل %n اصطدامات</numerusform>
            <numerusform>ما زال يتحمّل %n اصطدامًا</numerusform>
            <numerusform>ما زال يتحمّل %n اصطدام</numerusform>
        </translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>للكبار</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عودة إلى اللعبة</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>صوتكم</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo 20 secondi.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>كل جملة في اللعبة، بصوت اللعبة وبصوتكم. سجّلوا قريبًا من الميكروفون، في مكان هادئ: يتوقف التسجيل حين تسكتون، أو بعد 20 ثانية.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استمع</translation>
    </message>
    <message>
        <source>Registra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سجّل</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>استمع إلى التسجيل</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>احتفظ به رغم ذلك</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جارٍ التسجيل: تكلّموا الآن.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>حُفظ التسجيل: اللعبة تقول هذه الجملة بصوتكم.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يُسمع شيء: لم يُحتفظ بالتسجيل. اقتربوا من الميكروفون وحاولوا من جديد.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>التسجيل عالٍ جدًا ومشوَّش: لم يُحتفظ به. ابتعدوا قليلًا عن الميكروفون وحاولوا من جديد.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يمكن حفظ التسجيل في مجلد الصوت.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يمكن التسجيل: لا يوجد ميكروفون أو خادم صوت.</translation>
    </message>
    <message>
        <source>Livello del microfono</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مستوى الميكروفون</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصوت كاملًا حتى مع قارئ الشاشة</translation>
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
        <translation>الاستعمال: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]
       labirinti --stampa N|FILE PAGE.pdf
       labirinti --esporta N FILE.txt
       labirinti --stampa-carte CARDS.pdf
       labirinti --stampa-tappeto N|FILE [--colonne FIRST-LAST] [--righe FIRST-LAST] MAT.pdf
       labirinti --grandi
       labirinti --help | --version
متاهات للأطفال: ارسم طريق الخروج، ثم قُد السلحفاة فيه.

الخيارات:
  -h, --help       يعرض هذه المساعدة وينتهي.
  -v, --version    يعرض الإصدار وينتهي.
  --fullscreen     يبدأ في ملء الشاشة.
  --programma      يبدأ في وضع البرنامج: البطاقات أولًا، ثم تتبعها السلحفاة.
  --grandi         يفتح ركن الكبار: تسجيل صوتك، وأشياء أخرى.
  --classe         يبدأ بصفحة القسم: يلعب الأطفال واحدًا بعد الآخر.
  --livello N      يفتح المتاهة N أولًا (من %1 إلى %2).
  --lingua CODE    يبدأ بهذه اللغة: %4.
  --labirinto N|FILE
                   يفتح المتاهة N أولًا (من 1 إلى 999999)، أو ملف معلم.
  --stampa N|FILE PAGE.pdf
                   يكتب المتاهة على صفحة A4 للطباعة، وينتهي.
  --esporta N FILE.txt
                   يكتب المتاهة الجديدة N ملفًا للمعلم، وينتهي.
  --stampa-carte CARDS.pdf
                   يكتب ورقة بطاقات للقص (إلى الأمام، استدر يسارًا، استدر
                   يمينًا)، وينتهي.
  --stampa-tappeto N|FILE MAT.pdf
                   يكتب المتاهة بساطًا للأرض، 15 سم لكل خطوة، على صفحات A4
                   مرقّمة تُلصق معًا، وينتهي.
  --colonne FIRST-LAST
                   مع --stampa-tappeto: هذه الأعمدة فقط، مثلًا 1-6.
  --righe FIRST-LAST
                   مع --stampa-tappeto: هذه الصفوف فقط، مثلًا 15-23.

المفاتيح:
  الأسهم           تحرك اليد، 4 بكسل في كل ضغطة؛ إذا بقيت مضغوطة تتكرر.
  Space، Enter     تترك اليد حيث هي.
  أعلى             في الجزء الثاني: تقدّم.
  يسار، يمين       في الجزء الثاني: ربع دورة يسارًا، يمينًا (استدر).
  F11              ملء الشاشة وإلغاؤه.
  Esc              الخروج من ملء الشاشة.
  M                إطفاء الصوت والأصوات وتشغيلها.
  W                أين أنا: صف اليد أو السلحفاة وعمودها.
  Ctrl+G           مع الضغط ثلاث ثوانٍ: ركن الكبار.

البيئة:
  LABIRINTI_SOUND=0  يبدأ والصوت مطفأ.
</translation>
    </message>
    <message>
        <source>Tocca a te, %1!</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>دورك يا %1!</translation>
    </message>
    <message>
        <source>Ora tocca a: %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الدور الآن على: %1</translation>
    </message>
    <message>
        <source>Nessun bambino presente</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يوجد أي طفل حاضر</translation>
    </message>
    <message>
        <source>Classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>القسم</translation>
    </message>
    <message>
        <source>Un bambino alla volta alla lavagna. I nomi restano solo nella memoria del gioco: chiuso il gioco, non ne resta traccia.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>طفل واحد في كل مرة عند السبورة. الأسماء تبقى في ذاكرة اللعبة فقط: حين تُغلق اللعبة، لا يبقى منها أي أثر.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Animale</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الحيوان</translation>
    </message>
    <message>
        <source>Lingua di casa</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لغة البيت</translation>
    </message>
    <message>
        <source>come la classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مثل القسم</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Assente</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>Salta</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>i tre labirinti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهات الثلاث</translation>
    </message>
    <message>
        <source>tutti allo stesso numero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الجميع بالرقم نفسه</translation>
    </message>
    <message>
        <source>tutti al file della maestra</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الجميع بملف المعلّمة</translation>
    </message>
    <message>
        <source>un labirinto nuovo ogni volta, dal numero</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>متاهة جديدة في كل مرة، بدءًا من الرقم</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Passa il turno</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مرّر الدور</translation>
    </message>
    <message>
        <source>Finisci la lezione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أنهِ الدرس</translation>
    </message>
    <message>
        <source>Leggi la tabella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اقرأ الجدول</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>صدّر</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>La tabella della classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جدول القسم</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الطفل</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الدورات</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الأقل</translation>
    </message>
    <message>
        <source>Urti</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الاصطدامات</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>النجوم</translation>
    </message>
    <message>
        <source>Labirinto</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهة</translation>
    </message>
    <message>
        <source>Finito</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Turno n.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>رقم الدور</translation>
    </message>
    <message>
        <source>sì</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>non ancora</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>%1: labirinti %2, rotazioni %3, minimo %4, urti %5, stelle %6.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>%1: المتاهات %2، الدورات %3، الأقل %4، الاصطدامات %5، النجوم %6.</translation>
    </message>
    <message>
        <source>Scritti %1 e %2.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>كُتب ‪%1‬ و‪%2‬.</translation>
    </message>
    <message>
        <source>Un nome che comincia con = + - @ è scritto nel CSV con un apostrofo davanti, perché il foglio di calcolo non lo prenda per una formula.</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الاسم الذي يبدأ بـ = + - @ يُكتب في ملف CSV وأمامه فاصلة عليا، كي لا يحسبه برنامج الجداول معادلة.</translation>
    </message>
    <message>
        <source>Non si può scrivere %1: %2</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لا يمكن كتابة ‪%1‬: %2</translation>
    </message>
    <message>
        <source>Finire la lezione? La tabella non resta da nessuna parte: esportarla prima?</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أتنهي الدرس؟ الجدول لا يُحفظ في أي مكان: أتصدّره أولًا؟</translation>
    </message>
    <message>
        <source>Finisci senza esportare</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أنهِ دون تصدير</translation>
    </message>
    <message>
        <source>Torna alla classe</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عودة إلى القسم</translation>
    </message>
    <message>
        <source>Labirinti: la classe del %1</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>المتاهات: قسم يوم %1</translation>
    </message>
    <message>
        <source>%1 con il fiocco %2</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>%1 بشريطة لونها %2</translation>
    </message>
    <message>
        <source>rosso</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>arancione</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>giallo</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>verde</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>blu</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>viola</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>rosa</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>وردي</translation>
    </message>
    <message>
        <source>marrone</source>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بني</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Traccia la strada al cagnolino Arci, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-1</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سَاعِدِ الْجَرْوَ أَرْتْشِي عَلَى الْخُرُوجِ مِنَ الْمَتَاهَةِ، فَهُوَ لَا يَعْرِفُ الطَّرِيقَ! أَمْسِكِ الْيَدَ الصَّغِيرَةَ بِالْفَأْرَةِ، وَاذْهَبْ بِهَا حَتَّى الْمَخْرَجِ! إِذَا اصْطَدَمْتَ بِالْجُدْرَانِ مَرَّاتٍ كَثِيرَةً، سَيَنْفَدُ صَبْرُ بُرُومِيلَا!</translation>
    </message>
    <message>
        <source>Traccia la strada al coniglio Tappo, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita!</source>
        <comment>istruzioni-2</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سَاعِدِ الْأَرْنَبَ تَابُّو عَلَى الْخُرُوجِ مِنَ الْمَتَاهَةِ، فَهُوَ لَا يَعْرِفُ الطَّرِيقَ! أَمْسِكِ الْيَدَ الصَّغِيرَةَ بِالْفَأْرَةِ، وَاذْهَبْ بِهَا حَتَّى الْمَخْرَجِ!</translation>
    </message>
    <message>
        <source>Traccia la strada alla tartaruga Gigia, che non sa uscire dal labirinto! Aggancia con il maus la manina, e vai fino all&apos;uscita! Se vai a sbattere troppe volte, la pazienza di Brumilla si esaurirà!</source>
        <comment>istruzioni-3</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سَاعِدِ السُّلَحْفَاةَ جِيجَا عَلَى الْخُرُوجِ مِنَ الْمَتَاهَةِ، فَهِيَ لَا تَعْرِفُ الطَّرِيقَ! أَمْسِكِ الْيَدَ الصَّغِيرَةَ بِالْفَأْرَةِ، وَاذْهَبْ بِهَا حَتَّى الْمَخْرَجِ! إِذَا اصْطَدَمْتَ بِالْجُدْرَانِ مَرَّاتٍ كَثِيرَةً، سَيَنْفَدُ صَبْرُ بُرُومِيلَا!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo dieci rotazioni.</source>
        <comment>bravissimo-1</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أَحْسَنْتَ! الْآنَ أَعِدِ الطَّرِيقَ نَفْسَهُ، بِالنَّقْرِ عَلَى زِرِّ تَقَدَّمْ. لِتَغْيِيرِ الِاتِّجَاهِ، اخْتَرْ جِهَةَ الدَّوَرَانِ، ثُمَّ اضْغَطْ عَلَى زِرِّ اسْتَدِرْ. إِذَا كُنْتَ شَاطِرًا، تَسْتَطِيعُ أَنْ تَقْطَعَ الطَّرِيقَ كُلَّهُ وَتَسْتَعْمِلَ عَشْرَ دَوْرَاتٍ فَقَطْ!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo undici rotazioni.</source>
        <comment>bravissimo-2</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أَحْسَنْتَ! الْآنَ أَعِدِ الطَّرِيقَ نَفْسَهُ، بِالنَّقْرِ عَلَى زِرِّ تَقَدَّمْ. لِتَغْيِيرِ الِاتِّجَاهِ، اخْتَرْ جِهَةَ الدَّوَرَانِ، ثُمَّ اضْغَطْ عَلَى زِرِّ اسْتَدِرْ. إِذَا كُنْتَ شَاطِرًا، تَسْتَطِيعُ أَنْ تَقْطَعَ الطَّرِيقَ كُلَّهُ وَتَسْتَعْمِلَ إِحْدَى عَشْرَةَ دَوْرَةً فَقَطْ!</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo sedici rotazioni.</source>
        <comment>bravissimo-3</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أَحْسَنْتَ! الْآنَ أَعِدِ الطَّرِيقَ نَفْسَهُ، بِالنَّقْرِ عَلَى زِرِّ تَقَدَّمْ. لِتَغْيِيرِ الِاتِّجَاهِ، اخْتَرْ جِهَةَ الدَّوَرَانِ، ثُمَّ اضْغَطْ عَلَى زِرِّ اسْتَدِرْ. إِذَا كُنْتَ شَاطِرًا، تَسْتَطِيعُ أَنْ تَقْطَعَ الطَّرِيقَ كُلَّهُ وَتَسْتَعْمِلَ سِتَّ عَشْرَةَ دَوْرَةً فَقَطْ!</translation>
    </message>
    <message>
        <source>Brruu! Hai bruciato!</source>
        <comment>bruciato</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بْرْرْرُو! اِحْتَرَقْتَ!</translation>
    </message>
    <message>
        <source>Non uscire dalla lavagna!</source>
        <comment>fuori-lavagna</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لَا تَخْرُجْ مِنَ السَّبُّورَةِ!</translation>
    </message>
    <message>
        <source>Qui devi ruotare!</source>
        <comment>ruotare</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>يَجِبُ أَنْ تَسْتَدِيرَ هُنَا!</translation>
    </message>
    <message>
        <source>Grazie! Sei stato bravissimo! Premi Aggiorna per giocare di nuovo con me.</source>
        <comment>grazie-bravissimo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>شُكْرًا! أَنْتَ شَاطِرٌ جِدًّا! اضْغَطْ مِنْ جَدِيدٍ لِتَلْعَبَ مَعِي مَرَّةً أُخْرَى.</translation>
    </message>
    <message>
        <source>Grazie! Premi Aggiorna per giocare di nuovo con me. Forse diminuisci il numero di rotazioni!</source>
        <comment>grazie-riprova</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>شُكْرًا! اضْغَطْ مِنْ جَدِيدٍ لِتَلْعَبَ مَعِي مَرَّةً أُخْرَى. وَرُبَّمَا بِدَوْرَاتٍ أَقَلَّ!</translation>
    </message>
    <message>
        <source>Primo labirinto</source>
        <comment>primo-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْمَتَاهَةُ الْأُولَى</translation>
    </message>
    <message>
        <source>Secondo labirinto</source>
        <comment>secondo-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْمَتَاهَةُ الثَّانِيَةُ</translation>
    </message>
    <message>
        <source>Terzo labirinto</source>
        <comment>terzo-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْمَتَاهَةُ الثَّالِثَةُ</translation>
    </message>
    <message>
        <source>Sei alla rotazione numero</source>
        <comment>rotazione-numero</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>هَذِهِ الدَّوْرَةُ رَقْمُ</translation>
    </message>
    <message>
        <source>Puoi giocare anche con i tasti! Le frecce muovono la manina, e il tasto Invio la lascia. Poi, la freccia in su è Avanza, e le frecce a sinistra e a destra fanno ruotare.</source>
        <comment>tasti</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تَسْتَطِيعُ أَنْ تَلْعَبَ بِالْمَفَاتِيحِ أَيْضًا! الْأَسْهُمُ تُحَرِّكُ الْيَدَ الصَّغِيرَةَ، وَمِفْتَاحُ الْإِدْخَالِ يَتْرُكُهَا. ثُمَّ السَّهْمُ إِلَى الْأَعْلَى هُوَ تَقَدَّمْ، وَالسَّهْمَانِ إِلَى الْيَمِينِ وَالْيَسَارِ يُدِيرَانِ.</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>lingua</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْعَرَبِيَّةُ</translation>
    </message>
    <message>
        <source>Bravissimo! Ora ripeti lo stesso percorso, cliccando sul pulsante Avanza. Per cambiare direzione, scegli il verso di rotazione, e poi premi il pulsante Ruota. Se sei bravo, riesci a fare tutto il percorso con solo</source>
        <comment>bravissimo-altri</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أَحْسَنْتَ! الْآنَ أَعِدِ الطَّرِيقَ نَفْسَهُ، بِالنَّقْرِ عَلَى زِرِّ تَقَدَّمْ. لِتَغْيِيرِ الِاتِّجَاهِ، اخْتَرْ جِهَةَ الدَّوَرَانِ، ثُمَّ اضْغَطْ عَلَى زِرِّ اسْتَدِرْ. إِذَا كُنْتَ شَاطِرًا، تَسْتَطِيعُ أَنْ تَقْطَعَ الطَّرِيقَ كُلَّهُ وَتَسْتَعْمِلَ</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n فَقَطْ!</numerusform>
            <numerusform>دَوْرَةً وَاحِدَةً فَقَطْ!</numerusform>
            <numerusform>دَوْرَتَيْنِ فَقَطْ!</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n فَقَطْ!</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n فَقَطْ!</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n فَقَطْ!</numerusform>
        </translation>
    </message>
    <message>
        <source>Un labirinto nuovo</source>
        <comment>labirinto-nuovo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مَتَاهَةٌ جَدِيدَةٌ</translation>
    </message>
    <message>
        <source>Porta la manina fino all&apos;uscita, senza toccare i muri!</source>
        <comment>guida-traccia</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>خُذِ الْيَدَ الصَّغِيرَةَ حَتَّى الْمَخْرَجِ، دُونَ أَنْ تَلْمِسَ الْجُدْرَانَ!</translation>
    </message>
    <message>
        <source>Adesso guida il cagnolino: premi Avanza!</source>
        <comment>guida-avanza-cagnolino</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْآنَ قُدِ الْجَرْوَ: اضْغَطْ تَقَدَّمْ!</translation>
    </message>
    <message>
        <source>Adesso guida il coniglio: premi Avanza!</source>
        <comment>guida-avanza-coniglio</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْآنَ قُدِ الْأَرْنَبَ: اضْغَطْ تَقَدَّمْ!</translation>
    </message>
    <message>
        <source>Adesso guida la tartaruga: premi Avanza!</source>
        <comment>guida-avanza-tartaruga</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْآنَ قُدِ السُّلَحْفَاةَ: اضْغَطْ تَقَدَّمْ!</translation>
    </message>
    <message>
        <source>Per girare, scegli il verso qui sopra, poi premi Ruota!</source>
        <comment>guida-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لِكَيْ تَسْتَدِيرَ، اخْتَرِ الْجِهَةَ هُنَا فَوْقُ، ثُمَّ اضْغَطِ اسْتَدِرْ!</translation>
    </message>
    <message>
        <source>Premi Avanza!</source>
        <comment>ricorda-avanza</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اضْغَطْ تَقَدَّمْ!</translation>
    </message>
    <message>
        <source>Scegli il verso e premi Ruota!</source>
        <comment>ricorda-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اخْتَرِ الْجِهَةَ، وَاضْغَطِ اسْتَدِرْ!</translation>
    </message>
    <message>
        <source>Avanza: un passo avanti.</source>
        <comment>dice-avanza</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تَقَدَّمْ: خُطْوَةٌ إِلَى الْأَمَامِ.</translation>
    </message>
    <message>
        <source>Ruota: gira nel verso scelto.</source>
        <comment>dice-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَدِرْ: تَدُورُ فِي الْجِهَةِ الَّتِي اخْتَرْتَهَا.</translation>
    </message>
    <message>
        <source>Orario: gira come le lancette dell&apos;orologio.</source>
        <comment>dice-orario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مَعَ عَقَارِبِ السَّاعَةِ: تَدُورُ مِثْلَ عَقَارِبِ السَّاعَةِ.</translation>
    </message>
    <message>
        <source>Antiorario: gira al contrario delle lancette.</source>
        <comment>dice-antiorario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عَكْسَ عَقَارِبِ السَّاعَةِ: تَدُورُ عَكْسَ عَقَارِبِ السَّاعَةِ.</translation>
    </message>
    <message>
        <source>Aggiorna: ricomincia da capo.</source>
        <comment>dice-aggiorna</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مِنْ جَدِيدٍ: تَبْدَأُ مِنَ الْأَوَّلِ.</translation>
    </message>
    <message>
        <source>Esci: chiude il gioco.</source>
        <comment>dice-esci</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إِغْلَاقٌ: يُغْلِقُ اللُّعْبَةَ.</translation>
    </message>
    <message>
        <source>Gioca a questo labirinto.</source>
        <comment>dice-labirinto</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْعَبْ هَذِهِ الْمَتَاهَةَ.</translation>
    </message>
    <message>
        <source>Schermo intero: fa il gioco più grande, o più piccolo.</source>
        <comment>dice-schermo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مِلْءُ الشَّاشَةِ: يُكَبِّرُ اللُّعْبَةَ، أَوْ يُصَغِّرُهَا.</translation>
    </message>
    <message>
        <source>Suono: accende e spegne la voce.</source>
        <comment>dice-suono</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصَّوْتُ: يُشَغِّلُ الصَّوْتَ وَيُطْفِئُهُ.</translation>
    </message>
    <message>
        <source>Il sito del gioco, per i grandi.</source>
        <comment>dice-sito</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مَوْقِعُ اللُّعْبَةِ، لِلْكِبَارِ.</translation>
    </message>
    <message>
        <source>Guarda: la tartaruga ti mostra la strada con meno rotazioni.</source>
        <comment>dice-guarda</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انْظُرْ: السُّلَحْفَاةُ تُرِيكَ الطَّرِيقَ بِأَقَلِّ عَدَدٍ مِنَ الدَّوْرَاتِ.</translation>
    </message>
    <message>
        <source>Bravissimo!</source>
        <comment>fine-bravissimo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أَحْسَنْتَ!</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>عَدَدُ الدَّوْرَاتِ %n: هَذَا أَقَلُّ عَدَدٍ!</numerusform>
            <numerusform>دَوْرَةٌ وَاحِدَةٌ: هَذَا أَقَلُّ عَدَدٍ!</numerusform>
            <numerusform>دَوْرَتَانِ: هَذَا أَقَلُّ عَدَدٍ!</numerusform>
            <numerusform>عَدَدُ الدَّوْرَاتِ %n: هَذَا أَقَلُّ عَدَدٍ!</numerusform>
            <numerusform>عَدَدُ الدَّوْرَاتِ %n: هَذَا أَقَلُّ عَدَدٍ!</numerusform>
            <numerusform>عَدَدُ الدَّوْرَاتِ %n: هَذَا أَقَلُّ عَدَدٍ!</numerusform>
        </translation>
    </message>
    <message>
        <source>Hai usato</source>
        <comment>fine-hai-usato</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَعْمَلْتَ</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n. وَأَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَةً وَاحِدَةً. وَأَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَتَيْنِ. وَأَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n. وَأَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n. وَأَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n. وَأَقَلُّ عَدَدٍ هُوَ</numerusform>
        </translation>
    </message>
    <message>
        <source>Guarda!</source>
        <comment>fine-guarda</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>انْظُرْ كَيْفَ!</translation>
    </message>
    <message>
        <source>Brumilla è stanca: prova piano piano.</source>
        <comment>brumilla-stanca</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>بُرُومِيلَا تَعِبَتْ: جَرِّبْ عَلَى مَهْلٍ، بِهُدُوءٍ.</translation>
    </message>
    <message>
        <source>un passo</source>
        <comment>un-passo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>خُطْوَةٌ وَاحِدَةٌ</translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>خُطُوَاتٌ عَدَدُهَا %n</numerusform>
            <numerusform>خُطْوَةٌ وَاحِدَةٌ</numerusform>
            <numerusform>خُطْوَتَانِ</numerusform>
            <numerusform>خُطُوَاتٌ عَدَدُهَا %n</numerusform>
            <numerusform>خُطُوَاتٌ عَدَدُهَا %n</numerusform>
            <numerusform>خُطُوَاتٌ عَدَدُهَا %n</numerusform>
        </translation>
    </message>
    <message>
        <source>gira a destra</source>
        <comment>gira-destra</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَدِرْ يَمِينًا</translation>
    </message>
    <message>
        <source>gira a sinistra</source>
        <comment>gira-sinistra</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَدِرْ يَسَارًا</translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n، لَكِنَّ السُّلَحْفَاةَ اصْطَدَمَتْ بِجِدَارٍ. وَدُونَ اصْطِدَامٍ، أَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَةً وَاحِدَةً، لَكِنَّ السُّلَحْفَاةَ اصْطَدَمَتْ بِجِدَارٍ. وَدُونَ اصْطِدَامٍ، أَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَتَيْنِ، لَكِنَّ السُّلَحْفَاةَ اصْطَدَمَتْ بِجِدَارٍ. وَدُونَ اصْطِدَامٍ، أَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n، لَكِنَّ السُّلَحْفَاةَ اصْطَدَمَتْ بِجِدَارٍ. وَدُونَ اصْطِدَامٍ، أَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n، لَكِنَّ السُّلَحْفَاةَ اصْطَدَمَتْ بِجِدَارٍ. وَدُونَ اصْطِدَامٍ، أَقَلُّ عَدَدٍ هُوَ</numerusform>
            <numerusform>دَوْرَاتٍ عَدَدُهَا %n، لَكِنَّ السُّلَحْفَاةَ اصْطَدَمَتْ بِجِدَارٍ. وَدُونَ اصْطِدَامٍ، أَقَلُّ عَدَدٍ هُوَ</numerusform>
        </translation>
    </message>
    <message>
        <source>Premi ok!</source>
        <comment>ricorda-ok</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اضْغَطْ أُوكِي!</translation>
    </message>
    <message>
        <source>Avanza</source>
        <comment>nome-avanza</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تَقَدَّمْ</translation>
    </message>
    <message>
        <source>Ruota</source>
        <comment>nome-ruota</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَدِرْ</translation>
    </message>
    <message>
        <source>Orario</source>
        <comment>nome-orario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مَعَ عَقَارِبِ السَّاعَةِ</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <comment>nome-antiorario</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عَكْسَ عَقَارِبِ السَّاعَةِ</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <comment>nome-aggiorna</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مِنْ جَدِيدٍ</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>nome-esci</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>إِغْلَاقٌ</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <comment>nome-schermo</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>مِلْءُ الشَّاشَةِ</translation>
    </message>
    <message>
        <source>Suono</source>
        <comment>nome-suono</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصَّوْتُ</translation>
    </message>
    <message>
        <source>Programma: prima metti in fila le carte, poi la tartaruga le segue.</source>
        <comment>dice-programma</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الْبَرْنَامَجُ: رَتِّبِ الْبِطَاقَاتِ أَوَّلًا، ثُمَّ تَتْبَعُهَا السُّلَحْفَاةُ.</translation>
    </message>
    <message>
        <source>Metti in fila le carte per portare la tartaruga all&apos;uscita, poi premi Via!</source>
        <comment>programma-istruzioni</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>رَتِّبِ الْبِطَاقَاتِ لِتَأْخُذَ السُّلَحْفَاةَ إِلَى الْمَخْرَجِ، ثُمَّ اضْغَطِ انْطَلِقْ!</translation>
    </message>
    <message>
        <source>Questa carta porta la tartaruga contro un muro: cambiala!</source>
        <comment>carta-muro</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>هَذِهِ الْبِطَاقَةُ تَأْخُذُ السُّلَحْفَاةَ إِلَى جِدَارٍ: غَيِّرْهَا!</translation>
    </message>
    <message>
        <source>Quando le carte sono pronte, premi Via!</source>
        <comment>ricorda-via</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عِنْدَمَا تَكُونُ الْبِطَاقَاتُ جَاهِزَةً، اضْغَطِ انْطَلِقْ!</translation>
    </message>
    <message>
        <source>Puoi mettere le carte anche con i tasti! La freccia in su è avanti, le frecce a sinistra e a destra girano, e il tasto Invio fa partire la tartaruga.</source>
        <comment>tasti-programma</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>تَسْتَطِيعُ أَنْ تَضَعَ الْبِطَاقَاتِ بِالْمَفَاتِيحِ أَيْضًا! السَّهْمُ إِلَى الْأَعْلَى هُوَ إِلَى الْأَمَامِ، وَالسَّهْمَانِ إِلَى الْيَسَارِ وَالْيَمِينِ يُدِيرَانِ، وَمِفْتَاحُ الْإِدْخَالِ يُطْلِقُ السُّلَحْفَاةَ.</translation>
    </message>
    <message>
        <source>Per i grandi</source>
        <comment>per-i-grandi</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لِلْكِبَارِ</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <comment>torna-al-gioco</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>عَوْدَةٌ إِلَى اللُّعْبَةِ</translation>
    </message>
    <message>
        <source>La vostra voce</source>
        <comment>la-vostra-voce</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>صَوْتُكُمْ</translation>
    </message>
    <message>
        <source>Ogni frase del gioco, con la voce del gioco e con la vostra. Registrate vicino al microfono, in un posto tranquillo: la registrazione si ferma quando tacete, o dopo venti secondi.</source>
        <comment>come-registrare</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>كُلُّ جُمْلَةٍ فِي اللُّعْبَةِ، بِصَوْتِ اللُّعْبَةِ وَبِصَوْتِكُمْ. سَجِّلُو قَرِيبًا مِنَ الْمِيكْرُوفُونِ، فِي مَكَانٍ هَادِئٍ: يَتَوَقَّفُ التَّسْجِيلُ حِينَ تَسْكُتُونَ، أَوْ بَعْدَ عِشْرِينَ ثَانِيَةً.</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <comment>ascolta</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَمِعْ</translation>
    </message>
    <message>
        <source>Registra</source>
        <comment>registra</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>سَجِّلْ</translation>
    </message>
    <message>
        <source>Ferma</source>
        <comment>ferma</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>أَوْقِفِ التَّسْجِيلَ</translation>
    </message>
    <message>
        <source>Ascolta la registrazione</source>
        <comment>ascolta-registrazione</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>اسْتَمِعْ إِلَى التَّسْجِيلِ</translation>
    </message>
    <message>
        <source>Cancella</source>
        <comment>cancella</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>احْذِفْ</translation>
    </message>
    <message>
        <source>Tienila lo stesso</source>
        <comment>tienila</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>احْتَفِظْ بِهِ رَغْمَ ذَلِكَ</translation>
    </message>
    <message>
        <source>Registrazione in corso: parlate ora.</source>
        <comment>registrazione-in-corso</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>جَارٍ التَّسْجِيلُ: تَكَلَّمُو الْآنَ.</translation>
    </message>
    <message>
        <source>Registrazione salvata: il gioco dice questa frase con la vostra voce.</source>
        <comment>registrazione-salvata</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>حُفِظَ التَّسْجِيلُ: اللُّعْبَةُ تَقُولُ هَذِهِ الْجُمْلَةَ بِصَوْتِكُمْ.</translation>
    </message>
    <message>
        <source>Non si sente niente: la registrazione non è tenuta. Avvicinatevi al microfono e riprovate.</source>
        <comment>registrazione-muta</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لَا يُسْمَعُ شَيْءٌ: لَمْ يُحْتَفَظْ بِالتَّسْجِيلِ. اقْتَرِبُو مِنَ الْمِيكْرُوفُونِ، وَحَاوِلُو مِنْ جَدِيدٍ.</translation>
    </message>
    <message>
        <source>La registrazione è troppo forte e gracchia: non è tenuta. Allontanatevi un po&apos; dal microfono e riprovate.</source>
        <comment>registrazione-gracchia</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>التَّسْجِيلُ عَالٍ جِدًّا وَمُشَوَّشٌ: لَمْ يُحْتَفَظْ بِهِ. ابْتَعِدُو قَلِيلًا عَنِ الْمِيكْرُوفُونِ، وَحَاوِلُو مِنْ جَدِيدٍ.</translation>
    </message>
    <message>
        <source>La registrazione non si può salvare nella cartella della voce.</source>
        <comment>registrazione-non-salvata</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لَا يُمْكِنُ حِفْظُ التَّسْجِيلِ فِي مُجَلَّدِ الصَّوْتِ.</translation>
    </message>
    <message>
        <source>Non si può registrare: manca un microfono o il server del suono.</source>
        <comment>nessun-microfono</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>لَا يُمْكِنُ التَّسْجِيلُ: لَا يُوجَدُ مِيكْرُوفُونٌ أَوْ خَادِمُ صَوْتٍ.</translation>
    </message>
    <message>
        <source>Voce intera anche con il lettore di schermo</source>
        <comment>voce-intera</comment>
        <translatorcomment>draft: not yet read by a native speaker</translatorcomment>
        <translation>الصَّوْتُ كَامِلًا حَتَّى مَعَ قَارِئِ الشَّاشَةِ</translation>
    </message>
</context>
</TS>
