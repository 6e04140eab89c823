<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>shown</name>
    <message numerus="yes">
        <source>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</source>
        <translation>
            <numerusform>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazione.</numerusform>
            <numerusform>BRAVISSIMO! Ora ripeti lo stesso percorso cliccando sul pulsante AVANZA. Per cambiare direzione scegli il verso di rotazione e poi premi il pulsante RUOTA. Se sei bravo, riesci a fare tutto il percorso con solo %n rotazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <translation>
            <numerusform>%n rotazione.</numerusform>
            <numerusform>%n rotazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Si esce con %n rotazioni.</source>
        <translation>
            <numerusform>Si esce con %n rotazione.</numerusform>
            <numerusform>Si esce con %n rotazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</source>
        <translation>
            <numerusform>A %n passo dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</numerusform>
            <numerusform>A %n passi dall&apos;uscita in linea d&apos;aria: AVANZA la porta di un passo in questa direzione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <translation>
            <numerusform>%n rotazione: proprio il minimo!</numerusform>
            <numerusform>%n rotazioni: proprio il minimo!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <translation>
            <numerusform>%n rotazione. Si può fare con</numerusform>
            <numerusform>%n rotazioni. Si può fare con</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <translation>
            <numerusform>%n rotazione, ma la tartaruga ha urtato un muro. Senza urti ne servono</numerusform>
            <numerusform>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: avanti per %n passi</source>
        <translation>
            <numerusform>%1: avanti per un passo</numerusform>
            <numerusform>%1: avanti per %n passi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a sinistra %n volte</source>
        <translation>
            <numerusform>%1: gira a sinistra una volta</numerusform>
            <numerusform>%1: gira a sinistra %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: gira a destra %n volte</source>
        <translation>
            <numerusform>%1: gira a destra una volta</numerusform>
            <numerusform>%1: gira a destra %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La pazienza di Brumilla regge ancora %n urti</source>
        <translation>
            <numerusform>La pazienza di Brumilla regge ancora %n urto</numerusform>
            <numerusform>La pazienza di Brumilla regge ancora %n urti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all&apos;uscita mancano %n passi lungo la strada migliore</source>
        <translation>
            <numerusform>all&apos;uscita manca %n passo lungo la strada migliore</numerusform>
            <numerusform>all&apos;uscita mancano %n passi lungo la strada migliore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con %n rotazioni</source>
        <translation>
            <numerusform>con %n rotazione</numerusform>
            <numerusform>con %n rotazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n file, non elencati</source>
        <translation>
            <numerusform>e un altro file, non elencato</numerusform>
            <numerusform>e altri %n file, non elencati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tratti di muro diritti, al massimo 19</source>
        <translation>
            <numerusform>%n tratto di muro diritto, al massimo 19</numerusform>
            <numerusform>%n tratti di muro diritti, al massimo 19</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</source>
        <translation>
            <numerusform>%n pezzo di muro non entra nella griglia (il posto dell&apos;animale e dell&apos;uscita) ed è stato tolto.</numerusform>
            <numerusform>%n pezzi di muro non entrano nella griglia (il posto dell&apos;animale e dell&apos;uscita) e sono stati tolti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pagine A4</source>
        <translation>
            <numerusform>%n pagina A4</numerusform>
            <numerusform>%n pagine A4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>labirinti: il tappeto è di %n pagine A4.</source>
        <translation>
            <numerusform>labirinti: il tappeto è di %n pagina A4.</numerusform>
            <numerusform>labirinti: il tappeto è di %n pagine A4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>regge ancora %n urti</source>
        <translation>
            <numerusform>regge ancora un urto</numerusform>
            <numerusform>regge ancora %n urti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message numerus="yes">
        <source>%n rotazioni.</source>
        <comment>rotazioni</comment>
        <translation>
            <numerusform>%n rotazione.</numerusform>
            <numerusform>%n rotazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni: proprio il minimo!</source>
        <comment>fine-minimo</comment>
        <translation>
            <numerusform>%n rotazione: proprio il minimo!</numerusform>
            <numerusform>%n rotazioni: proprio il minimo!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni. Si può fare con</source>
        <comment>fine-si-puo</comment>
        <translation>
            <numerusform>%n rotazione. Si può fare con</numerusform>
            <numerusform>%n rotazioni. Si può fare con</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n passi</source>
        <comment>passi</comment>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</source>
        <comment>fine-senza-urti</comment>
        <translation>
            <numerusform>%n rotazione, ma la tartaruga ha urtato un muro. Senza urti ne servono</numerusform>
            <numerusform>%n rotazioni, ma la tartaruga ha urtato un muro. Senza urti ne servono</numerusform>
        </translation>
    </message>
</context>
</TS>
