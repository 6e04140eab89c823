// The sound's parts that need no sound device: the reader of recorded clips, the effects, the
// voice, the mixer, and the choice between a recorded clip and the voice.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "levels/texts.h"
#include "platform/audio/effects.h"
#include "platform/audio/mixer.h"
#include "platform/audio/soundengine.h"
#include "platform/audio/wavfile.h"

using platform::Effect;

namespace {

// A WAV file's bytes; every field can be set to nonsense.
QByteArray wav(int channels, int rate, int bits, const QByteArray &pcm, int tag = 1, qint64 dataSize = -1)
{
    auto u32 = [](QByteArray &b, quint32 v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v)); b.append(char(v >> 8)); };
    QByteArray b("RIFF");
    u32(b, quint32(36 + pcm.size()));
    b.append("WAVEfmt ");
    u32(b, 16);
    u16(b, quint16(tag));
    u16(b, quint16(channels));
    u32(b, quint32(rate));
    u32(b, quint32(rate * channels * bits / 8));
    u16(b, quint16(channels * bits / 8));
    u16(b, quint16(bits));
    b.append("data");
    u32(b, quint32(dataSize >= 0 ? dataSize : pcm.size()));
    return b + pcm;
}

QByteArray pcm16(std::initializer_list<qint16> values)
{
    QByteArray b;
    for (qint16 v : values) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    }
    return b;
}

// Seconds of the samples whose 20 ms windows have an RMS of at least `level` (full scale 1).
double loudSeconds(const std::vector<std::int16_t> &s, int rate, double level)
{
    const std::size_t window = std::size_t(rate / 50);
    int loud = 0;
    for (std::size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += double(s[i]) * s[i];
        loud += std::sqrt(sum / double(window)) / 32768.0 >= level;
    }
    return loud * 0.02;
}

double peak(const std::vector<std::int16_t> &s)
{
    int p = 0;
    for (auto v : s)
        p = std::max(p, std::abs(int(v)));
    return p / 32768.0;
}

// Runs `f` with standard error sent to a file, and returns what it printed.
template <typename F>
QString stderrOf(F f)
{
    std::fflush(stderr);
    QTemporaryFile capture;
    capture.open();
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readsGoodWav()
    {
        QString why;
        const QByteArray file = wav(1, 22050, 16, pcm16({0, 1000, -1000, 32767}));
        auto pcm = platform::parseWav({reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size())}, &why);
        QVERIFY2(pcm, qPrintable(why));
        QCOMPARE(pcm->rate, 22050);
        QCOMPARE(pcm->samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767}));
        // 8-bit stereo: unsigned bytes around 128, the two channels averaged.
        const QByteArray stereo = wav(2, 11025, 8, QByteArray("\x80\x80\xff\x81\x00\x80", 6));
        pcm = platform::parseWav({reinterpret_cast<const std::uint8_t *>(stereo.constData()), std::size_t(stereo.size())}, &why);
        QVERIFY2(pcm, qPrintable(why));
        QCOMPARE(pcm->rate, 11025);
        QCOMPARE(pcm->samples, (std::vector<std::int16_t>{0, (127 * 256 + 256) / 2, -128 * 256 / 2}));
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");  // "file", "directory", "fifo"
        const QByteArray good = wav(1, 16000, 16, pcm16({1, 2, 3, 4}));
        QTest::newRow("truncated header") << good.left(20) << "file";
        QTest::newRow("format chunk cut short") << good.left(30) << "file";
        QTest::newRow("data chunk past the end") << wav(1, 16000, 16, pcm16({1, 2}), 1, 1000000) << "file";
        QTest::newRow("chunk size near 4 GiB") << wav(1, 16000, 16, pcm16({1, 2}), 1, 0xFFFFFFF0) << "file";
        QTest::newRow("zero channels") << wav(0, 16000, 16, pcm16({1, 2})) << "file";
        QTest::newRow("three channels") << wav(3, 16000, 16, pcm16({1, 2, 3})) << "file";
        QTest::newRow("huge sample rate") << wav(1, 4000000, 16, pcm16({1, 2})) << "file";
        QTest::newRow("zero sample rate") << wav(1, 0, 16, pcm16({1, 2})) << "file";
        QTest::newRow("24 bits") << wav(1, 16000, 24, QByteArray(6, '\1')) << "file";
        QTest::newRow("float samples") << wav(1, 16000, 32, QByteArray(8, '\0'), 3) << "file";
        QTest::newRow("no samples") << wav(1, 16000, 16, {}) << "file";
        QTest::newRow("empty file") << QByteArray() << "file";
        QTest::newRow("longer than 20 s") << wav(1, 8000, 8, QByteArray(21 * 8000, '\x90')) << "file";
        std::mt19937 random(12);
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise.append(char(random()));
        QTest::newRow("random bytes") << noise << "file";
        QByteArray riffNoise = "RIFF\xff\xff\xff\x7fWAVE" + noise;
        QTest::newRow("random chunks") << riffNoise << "file";
        QTest::newRow("a directory") << QByteArray() << "directory";
        QTest::newRow("a fifo") << QByteArray() << "fifo";
    }

    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bruciato.wav"));
        if (kind == u"directory") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bruciato.wav")));
        } else if (kind == u"fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QString why;
        QVERIFY(!platform::loadWavFile(path, 20.0, &why));
        QVERIFY(!why.isEmpty());
    }

    void effectsAreShortSoftAndSmooth_data()
    {
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("buzz") << Effect::Buzz << 0.2 << 0.5;
        QTest::newRow("whoop") << Effect::Whoop << 0.2 << 0.6;
        QTest::newRow("chime") << Effect::Chime << 0.4 << 1.2;
        QTest::newRow("tick") << Effect::Tick << 0.01 << 0.08;
        QTest::newRow("click") << Effect::Click << 0.02 << 0.1;
        QTest::newRow("bounce") << Effect::Bounce << 0.15 << 0.5;
        QTest::newRow("fanfare") << Effect::Fanfare << 0.6 << 1.5;
        QTest::newRow("tune") << Effect::Tune << 0.6 << 1.5;
    }

    void effectsAreShortSoftAndSmooth()
    {
        QFETCH(Effect, effect);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        const int rate = 22050;
        const auto s = platform::effectSamples(effect, rate);
        const double seconds = double(s.size()) / rate;
        QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds)));
        // Audible, and well under full scale: speech plays over it.
        QVERIFY2(peak(s) >= 0.05 && peak(s) <= 0.3, qPrintable(QString::number(peak(s))));
        // It starts and ends at silence, and no step between samples is a click (a step of more
        // than an eighth of full scale).
        QVERIFY(std::abs(s.front()) <= 64);
        QVERIFY(std::abs(s.back()) <= 64);
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        QVERIFY2(largestStep <= 4096, qPrintable(QString::number(largestStep)));
    }

    void everySpokenClipIsHeard()
    {
        QHash<QString, QString> forms;
        for (const levels::Text &t : levels::allTexts())
            if (t.clip)
                forms.insert(QString::fromUtf8(t.clip), QString::fromUtf8(t.spoken));
        // The voice clip names of every spoken text, written out.
        const QStringList clips{"istruzioni-1", "istruzioni-2", "istruzioni-3", "bravissimo-1", "bravissimo-2",
                                "bravissimo-3", "bruciato", "fuori-lavagna", "ruotare", "grazie-bravissimo",
                                "grazie-riprova", "primo-labirinto", "secondo-labirinto", "terzo-labirinto",
                                "rotazione-numero", "guida-traccia", "guida-avanza-cagnolino",
                                "guida-avanza-coniglio", "guida-avanza-tartaruga", "guida-ruota", "ricorda-avanza",
                                "ricorda-ruota", "dice-avanza", "dice-ruota", "dice-orario", "dice-antiorario",
                                "dice-aggiorna", "dice-esci", "dice-labirinto", "dice-schermo", "dice-suono",
                                "dice-sito", "dice-guarda", "fine-bravissimo", "fine-minimo", "fine-hai-usato",
                                "fine-si-puo", "fine-guarda", "brumilla-stanca", "un-passo", "passi", "gira-destra",
                                "gira-sinistra"};
        QCOMPARE(QStringList(forms.keys()).size(), clips.size());
        platform::SoundEngine engine(forms, QString());
        engine.prepare();
        for (const QString &clip : clips) {
            const auto s = engine.clipSamples(clip);
            QVERIFY2(s, qPrintable(clip));
            QVERIFY2(loudSeconds(*s, engine.rate(), 0.02) >= 0.3, qPrintable(clip));
        }
        for (const char *number : {"0", "7", "32767"}) {
            const auto s = engine.clipSamples(QString::fromLatin1(number));
            QVERIFY2(s && loudSeconds(*s, engine.rate(), 0.02) >= 0.3, number);
        }
        // Longer numbers take longer to say: "trentaduemila settecentosessantasette" against "sette".
        QVERIFY(engine.clipSamples(QStringLiteral("32767"))->size() > 2 * engine.clipSamples(QStringLiteral("7"))->size());
        QVERIFY(!engine.clipSamples(QStringLiteral("no-such-clip")));
    }

    void recordedClipReplacesTheVoice()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // A good recording at 11025 Hz of 1000 samples, heard at the voice's rate.
        write(QStringLiteral("bruciato.wav"), wav(1, 11025, 16, QByteArray(2000, '\x10')));
        write(QStringLiteral("ruotare.wav"), QByteArray("not a wav at all"));
        platform::SoundEngine engine({{"bruciato", "Brruu! Hai bruciato!"}, {"ruotare", "Qui devi ruotare!"}}, dir.path());
        engine.prepare();
        std::shared_ptr<const platform::Samples> recorded, voice;
        const QString printed = stderrOf([&] {
            recorded = engine.clipSamples(QStringLiteral("bruciato"));
            voice = engine.clipSamples(QStringLiteral("ruotare"));
            engine.clipSamples(QStringLiteral("ruotare"));  // refused once, said once
        });
        QVERIFY(recorded);
        QCOMPARE(qsizetype(recorded->size()), qsizetype(1000 * engine.rate() / 11025));
        QCOMPARE((*recorded)[10], std::int16_t(0x1010));
        QVERIFY(voice && loudSeconds(*voice, engine.rate(), 0.02) >= 0.3);
        QCOMPARE(printed.count(u'\n'), 1);
        QVERIFY2(printed.contains(QLatin1String("ruotare.wav")), qPrintable(printed));
    }

    void mixerCutsSpeechAndKeepsEffectsUnder()
    {
        platform::Mixer mixer;
        auto constant = [](std::int16_t v, std::size_t n) { return std::make_shared<const platform::Samples>(n, v); };
        std::vector<std::int16_t> out(1000);
        mixer.speak(constant(1000, 5000));
        mixer.mix(out.data(), 10);
        QCOMPARE(out[9], std::int16_t(1000));
        // A new text cuts off the first, which fades out over a few milliseconds.
        mixer.speak(constant(-2000, 5000));
        mixer.mix(out.data(), 1000);
        QVERIFY(out[0] > -2000 + 900 && out[0] < -2000 + 1000);
        QCOMPARE(out[platform::Mixer::cutFade + 1], std::int16_t(-2000));
        // An effect plays under speech at half its level, and at full level alone.
        mixer.play(constant(400, 3000));
        mixer.mix(out.data(), 1000);
        QCOMPARE(out[999], std::int16_t(-2000 + 200));
        mixer.stopSpeaking();
        mixer.mix(out.data(), 1000);
        QCOMPARE(out[999], std::int16_t(400));
        QVERIFY(!mixer.isSpeaking());
        mixer.clear();
        QVERIFY(mixer.isSilent());
        mixer.mix(out.data(), 10);
        QCOMPARE(out[5], std::int16_t(0));
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "tst_sound.moc"
