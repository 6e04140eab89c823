// The sound's parts that need no sound server: the reader of recorded clips, the effects, the
// voice, the mixer, the choice between a recorded clip and the voice, their loudness; and the
// stream's dealings with a server that never answers.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <random>
#include <span>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "levels/texts.h"
#include "platform/audio/effects.h"
#include "platform/audio/loudness.h"
#include "platform/audio/mixer.h"
#include "platform/audio/pulsesink.h"
#include "platform/audio/soundengine.h"
#include "platform/audio/speech.h"
#include "platform/audio/wavfile.h"
#include "stderrcapture.h"

Q_DECLARE_METATYPE(levels::Language)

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

// The same with a WAVE_FORMAT_EXTENSIBLE format chunk whose sub-format starts with `subTag`.
QByteArray extensibleWav(int channels, int rate, int bits, const QByteArray &pcm, int subTag)
{
    auto u32 = [](QByteArray &b, quint32 v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v)); b.append(char(v >> 8)); };
    QByteArray b("RIFF");
    u32(b, quint32(60 + pcm.size()));
    b.append("WAVEfmt ");
    u32(b, 40);
    u16(b, 0xFFFE);
    u16(b, quint16(channels));
    u32(b, quint32(rate));
    u32(b, quint32(rate * channels * bits / 8));
    u16(b, quint16(channels * bits / 8));
    u16(b, quint16(bits));
    u16(b, 22);
    u16(b, quint16(bits));
    u32(b, channels == 1 ? 4 : 3);
    u16(b, quint16(subTag));
    b.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    b.append("data");
    u32(b, quint32(pcm.size()));
    return b + pcm;
}

QByteArray pcm24(std::initializer_list<qint32> values)
{
    QByteArray b;
    for (qint32 v : values)
        for (int i = 0; i < 3; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

QByteArray float32(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char *>(&v), 4);
    return b;
}

std::span<const std::uint8_t> bytesOf(const QByteArray &b)
{
    return {reinterpret_cast<const std::uint8_t *>(b.constData()), std::size_t(b.size())};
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
// What the voice says for each clip in a language, as the game hands it to the sound.
QHash<QString, QString> spokenForms(levels::Language language)
{
    QHash<QString, QString> forms;
    for (const levels::Text &t : levels::allTexts())
        if (t.clip)
            forms.insert(QString::fromUtf8(t.clip), QString::fromUtf8(levels::spokenIn(language, t.id)));
    return forms;
}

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

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Before the first voice in this process: espeak-ng opens no connection to the sound
        // server (a listening socket that counts who knocks).
        QVERIFY(m_serverDir.isValid());
        const QString socket = m_serverDir.filePath(QStringLiteral("native"));
        QVERIFY(m_server.listen(socket));
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        platform::Speech speech(QStringLiteral("it"));
        QVERIFY(speech.isReady());
        QVERIFY(!speech.synthesize(QStringLiteral("ciao")).empty());
        QVERIFY(!m_server.waitForNewConnection(200));
    }

    // A server that takes the connection and never answers (frozen, or not a server at all):
    // nothing waits for it, the sink gives up in time, and the next sound tries again.
    void frozenServerIsGivenUp()
    {
        QList<platform::PulseSink::Failure> failures;
        std::mutex lock;
        QElapsedTimer clock;
        clock.start();
        auto sink = std::make_unique<platform::PulseSink>(
            22050, 60, [](std::int16_t *out, std::size_t n) { std::fill(out, out + n, 0); },
            [&](platform::PulseSink::Failure f) { const std::lock_guard g(lock); failures << f; });
        sink->start();
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(m_server.waitForNewConnection(1000));
        QTRY_COMPARE_WITH_TIMEOUT(sink->state(), platform::PulseSink::State::Failed, platform::PulseSink::answerMilliseconds + 1000);
        QVERIFY(clock.elapsed() >= platform::PulseSink::answerMilliseconds - 100);
        QCOMPARE(failures, QList{platform::PulseSink::Failure::NoServer});
        sink->start();
        QVERIFY(m_server.waitForNewConnection(1000));
        clock.restart();
        sink.reset();
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        while (QLocalSocket *c = m_server.nextPendingConnection())
            delete c;
    }

    // The sound prints its own lines only: what other threads say while it plays passes through.
    void othersMessagesPassWhileTheSoundPlays()
    {
        // QtTest's own handler must see both, or the test fails.
        QTest::ignoreMessage(QtWarningMsg, "a word from another thread");
        QTest::ignoreMessage(QtWarningMsg, "a word from the game");
        const QString printed = stderrOf([&] {
            platform::SoundEngine engine({}, QString(), QStringLiteral("it"));
            engine.open();
            engine.play(Effect::Tick);
            std::thread([] { qWarning("a word from another thread"); }).join();
            qWarning("a word from the game");
        });
        QVERIFY2(!printed.contains(QLatin1String("no sound device")), qPrintable(printed));
    }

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

    // The formats recording tools write, and the sizes streams and cut recordings leave.
    void readsTheFormatsToolsWrite_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::vector<std::int16_t>>("samples");
        QTest::newRow("24-bit") << wav(1, 48000, 24, pcm24({0, 0x7fffff, -0x800000, 0x123456}))
                                << std::vector<std::int16_t>{0, 32767, -32768, 0x1234};
        QTest::newRow("24-bit stereo") << wav(2, 48000, 24, pcm24({0x100000, 0x300000}))
                                       << std::vector<std::int16_t>{0x2000};
        QTest::newRow("32-bit integer") << wav(1, 44100, 32, QByteArray("\x00\x00\x00\x40\x00\x00\x00\xc0", 8))
                                        << std::vector<std::int16_t>{0x4000, -0x4000};
        QTest::newRow("32-bit float") << wav(1, 44100, 32, float32({0.0f, 0.5f, -1.0f, 2.0f}), 3)
                                      << std::vector<std::int16_t>{0, 16384, -32767, 32767};
        QTest::newRow("float, not a number") << wav(1, 44100, 32, float32({std::nanf(""), 0.25f}), 3)
                                             << std::vector<std::int16_t>{0, 8192};
        QTest::newRow("extensible 16-bit") << extensibleWav(1, 22050, 16, pcm16({5, -5}), 1)
                                           << std::vector<std::int16_t>{5, -5};
        QTest::newRow("extensible float") << extensibleWav(1, 22050, 32, float32({-0.5f}), 3)
                                          << std::vector<std::int16_t>{-16384};
        // sox ... -t wav - writes this placeholder for a size it cannot know.
        QTest::newRow("streamed") << wav(1, 16000, 16, pcm16({1, 2, 3}), 1, 0x7ffff000)
                                  << std::vector<std::int16_t>{1, 2, 3};
        QTest::newRow("size near 4 GiB") << wav(1, 16000, 16, pcm16({1, 2}), 1, 0xFFFFFFF0)
                                         << std::vector<std::int16_t>{1, 2};
        // Cut short in the middle of a sample: what is whole plays.
        QTest::newRow("cut short") << wav(1, 16000, 16, pcm16({7, 8, 9}).left(5), 1, 1000000)
                                   << std::vector<std::int16_t>{7, 8};
    }

    void readsTheFormatsToolsWrite()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::vector<std::int16_t>, samples);
        QString why;
        const auto pcm = platform::parseWav(bytesOf(bytes), &why);
        QVERIFY2(pcm, qPrintable(why));
        QCOMPARE(pcm->samples, samples);
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");  // "file", "directory", "fifo"
        const QByteArray good = wav(1, 16000, 16, pcm16({1, 2, 3, 4}));
        QTest::newRow("truncated header") << good.left(20) << "file";
        QTest::newRow("format chunk cut short") << good.left(30) << "file";
        QByteArray listPastTheEnd = good;
        listPastTheEnd.insert(36, QByteArray("LIST\xff\xff\x00\x00", 8));
        QTest::newRow("a chunk before the data past the end") << listPastTheEnd << "file";
        QTest::newRow("zero channels") << wav(0, 16000, 16, pcm16({1, 2})) << "file";
        QTest::newRow("three channels") << wav(3, 16000, 16, pcm16({1, 2, 3})) << "file";
        QTest::newRow("huge sample rate") << wav(1, 4000000, 16, pcm16({1, 2})) << "file";
        QTest::newRow("zero sample rate") << wav(1, 0, 16, pcm16({1, 2})) << "file";
        QTest::newRow("12 bits") << wav(1, 16000, 12, QByteArray(6, '\1')) << "file";
        QTest::newRow("64-bit float") << wav(1, 16000, 64, QByteArray(16, '\0'), 3) << "file";
        QTest::newRow("a-law") << wav(1, 8000, 8, QByteArray(8, '\x55'), 6) << "file";
        QTest::newRow("extensible a-law") << extensibleWav(1, 8000, 8, QByteArray(8, '\x55'), 6) << "file";
        QTest::newRow("streamed, no whole frame") << wav(2, 16000, 24, QByteArray(5, '\1'), 1, 0x7ffff000) << "file";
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

    void everySpokenClipIsHeard_data()
    {
        QTest::addColumn<levels::Language>("language");
        for (std::size_t i = 0; i < levels::languageCount; ++i) {
            const auto language = static_cast<levels::Language>(i);
            QTest::newRow(levels::info(language).code) << language;
        }
    }

    // Each clip through the voice of each language: at least 0.3 s at speech level, numbers too.
    void everySpokenClipIsHeard()
    {
        QFETCH(levels::Language, language);
        const QHash<QString, QString> forms = spokenForms(language);
        // The voice clip names of every spoken text, written out.
        const QStringList clips{"istruzioni-1", "istruzioni-2", "istruzioni-3", "bravissimo-1", "bravissimo-2",
                                "bravissimo-3", "bruciato", "fuori-lavagna", "ruotare", "grazie-bravissimo",
                                "grazie-riprova", "primo-labirinto", "secondo-labirinto", "terzo-labirinto",
                                "rotazione-numero", "tasti", "lingua", "bravissimo-altri", "rotazioni",
                                "labirinto-nuovo", "guida-traccia", "guida-avanza-cagnolino",
                                "guida-avanza-coniglio", "guida-avanza-tartaruga", "guida-ruota", "ricorda-avanza",
                                "ricorda-ruota", "ricorda-ok", "dice-avanza", "dice-ruota", "dice-orario", "dice-antiorario",
                                "dice-aggiorna", "dice-esci", "dice-labirinto", "dice-schermo", "dice-suono",
                                "dice-sito", "dice-guarda", "nome-avanza", "nome-ruota", "nome-orario", "nome-antiorario",
                                "nome-aggiorna", "nome-esci", "nome-schermo", "nome-suono", "fine-bravissimo", "fine-minimo", "fine-hai-usato",
                                "fine-si-puo", "fine-senza-urti", "fine-guarda", "brumilla-stanca", "un-passo", "passi", "gira-destra",
                                "gira-sinistra", "dice-programma", "programma-istruzioni", "carta-muro", "ricorda-via",
                                "tasti-programma",
                                "per-i-grandi", "torna-al-gioco", "la-vostra-voce", "come-registrare", "ascolta",
                                "registra", "ferma", "ascolta-registrazione", "cancella", "tienila",
                                "registrazione-in-corso", "registrazione-salvata", "registrazione-muta",
                                "registrazione-gracchia", "registrazione-non-salvata", "nessun-microfono", "voce-intera"};
        QCOMPARE(QStringList(forms.keys()).size(), clips.size());
        platform::SoundEngine engine(forms, QString(), QString::fromLatin1(levels::info(language).voice));
        engine.prepare();
        for (const QString &clip : clips) {
            const auto s = engine.clipSamples(clip);
            QVERIFY2(s, qPrintable(clip));
            // A control's name may be one short word ("Vor", "Ende", "Вперед"): less than a sentence.
            QVERIFY2(loudSeconds(*s, engine.rate(), 0.02) >= (clip.startsWith(u"nome-") ? 0.15 : 0.3), qPrintable(clip));
            QVERIFY2(peak(*s) <= platform::peakLimit + 0.001, qPrintable(clip + u' ' + QString::number(peak(*s))));
        }
        // A number of one syllable ("sept", "сім") takes less than a clip.
        for (const char *number : {"0", "7", "32767"}) {
            const auto s = engine.clipSamples(QString::fromLatin1(number));
            QVERIFY2(s && loudSeconds(*s, engine.rate(), 0.02) >= 0.2, number);
        }
        // Longer numbers take longer to say: "trentaduemila settecentosessantasette" against "sette".
        QVERIFY(engine.clipSamples(QStringLiteral("32767"))->size() > 2 * engine.clipSamples(QStringLiteral("7"))->size());
        QVERIFY(!engine.clipSamples(QStringLiteral("no-such-clip")));
    }

    // A spoken form may give a word in espeak-ng's phonemes, between [[ and ]], where the voice
    // stresses it wrongly: the game's voice reads them as phonemes, never as letters and brackets.
    void phonemesInDoubleBracketsAreSpoken()
    {
        // "Тут треба повернути!" as the voice itself reads it (espeak-ng -v uk -x: pVv'ernuti),
        // then with the stress where Ukrainian has it (поверну́ти).
        const QHash<QString, QString> forms{{QStringLiteral("plain"), QStringLiteral("Тут треба повернути!")},
                                            {QStringLiteral("same"), QStringLiteral("Тут треба [[pVv'ernuti]]!")},
                                            {QStringLiteral("stressed"), QStringLiteral("Тут треба [[pVvirn'uti]]!")}};
        platform::SoundEngine engine(forms, QString(), QStringLiteral("uk"));
        engine.prepare();
        const auto plain = engine.clipSamples(QStringLiteral("plain"));
        const auto same = engine.clipSamples(QStringLiteral("same"));
        const auto stressed = engine.clipSamples(QStringLiteral("stressed"));
        QVERIFY(plain && same && stressed && !plain->empty());
        // Letters spelt out one by one would take twice as long, or more. (espeak-ng 1.52 renamed
        // Ukrainian's phonemes, so the same spelling may say less there: only the upper bound holds.)
        const double ratio = double(same->size()) / double(plain->size());
        QVERIFY2(ratio < 1.1, qPrintable(QString::number(ratio)));
        QVERIFY2(double(stressed->size()) / double(plain->size()) < 1.2, qPrintable(QString::number(stressed->size())));
        QVERIFY(*stressed != *plain);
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
        platform::SoundEngine engine({{"bruciato", "Brruu! Hai bruciato!"}, {"ruotare", "Qui devi ruotare!"}}, dir.path(),
                                     QStringLiteral("it"));
        engine.prepare();
        std::shared_ptr<const platform::Samples> recorded, voice;
        const QString printed = stderrOf([&] {
            recorded = engine.clipSamples(QStringLiteral("bruciato"));
            voice = engine.clipSamples(QStringLiteral("ruotare"));
            engine.clipSamples(QStringLiteral("ruotare"));  // refused once, said once
        });
        QVERIFY(recorded);
        QCOMPARE(qsizetype(recorded->size()), qsizetype(1000 * engine.rate() / 11025));
        // A steady level, brought to the voice's loudness.
        QVERIFY(std::abs((*recorded)[10] / 32768.0 - engine.voiceLoudness()) < 0.001);
        QVERIFY(voice && loudSeconds(*voice, engine.rate(), 0.02) >= 0.3);
        QCOMPARE(printed.count(u'\n'), 1);
        QVERIFY2(printed.contains(QLatin1String("ruotare.wav")), qPrintable(printed));
    }

    // A quiet and a loud recording of the same words, once played, sound as loud as the voice.
    void recordingsPlayAtTheVoicesLoudness_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("bits");
        QTest::newRow("quiet, -24 dB, 16-bit") << 0.063 << 16;
        QTest::newRow("quiet, -30 dB, 24-bit") << 0.0316 << 24;
        QTest::newRow("loud, clipped, 16-bit") << 4.0 << 16;
    }

    void recordingsPlayAtTheVoicesLoudness()
    {
        QFETCH(double, gain);
        QFETCH(int, bits);
        const QString words = QStringLiteral("Brruu! Hai bruciato!");
        platform::SoundEngine voice({{"bruciato", words}}, QString(), QStringLiteral("it"));
        const auto said = voice.clipSamples(QStringLiteral("bruciato"));
        QByteArray pcm;
        for (std::int16_t v : *said) {
            const auto scaled = std::clamp<long>(std::lround(v * gain * (bits == 24 ? 256 : 1)), bits == 24 ? -8388608 : -32768,
                                                 bits == 24 ? 8388607 : 32767);
            for (int i = 0; i < bits / 8; ++i)
                pcm.append(char((scaled >> (8 * i)) & 0xff));
        }
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("bruciato.wav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(1, voice.rate(), bits, pcm));
        f.close();
        platform::SoundEngine engine({{"bruciato", words}}, dir.path(), QStringLiteral("it"));
        platform::Mixer mixer;
        mixer.speak(engine.clipSamples(QStringLiteral("bruciato")));
        std::vector<std::int16_t> played(said->size() + 100);
        mixer.mix(played.data(), played.size());
        const double db = 20 * std::log10(platform::speechLoudness(played, engine.rate()) / engine.voiceLoudness());
        QVERIFY2(std::abs(db) <= 3.0, qPrintable(QString::number(db)));
        QVERIFY2(peak(played) <= platform::peakLimit + 0.001, qPrintable(QString::number(peak(played))));
    }

    // Each clip looks for its recording again: one added, broken or removed while the game runs
    // counts at the next use; a skipped file is said once while it stays the same.
    void recordingIsLookedForEachTime()
    {
        QTemporaryDir dir;
        platform::SoundEngine engine({{"ruotare", "Qui devi ruotare!"}}, dir.path(), QStringLiteral("it"));
        const QString path = dir.filePath(QStringLiteral("ruotare.wav"));
        // The voice says it in more than a second; the recording is 200 samples.
        const auto isVoice = [&] { return engine.clipSamples(QStringLiteral("ruotare"))->size() > std::size_t(engine.rate()); };
        QVERIFY(isVoice());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(1, engine.rate(), 16, QByteArray(400, '\x20')));
        f.close();
        QCOMPARE(engine.clipSamples(QStringLiteral("ruotare"))->size(), std::size_t(200));
        QVERIFY(QFile::remove(path));
        QVERIFY(isVoice());
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.wav")), path));
        const QString printed = stderrOf([&] {
            QVERIFY(isVoice());
            QVERIFY(isVoice());
        });
        QCOMPARE(printed.count(u'\n'), 1);
        QVERIFY2(printed.contains(QLatin1String("ruotare.wav skipped (a symbolic link to nothing)")), qPrintable(printed));
    }

    // A language switch changes the words, the voice that says them and the recordings' folder.
    // espeak-ng's samples differ a little from one call to the next: lengths tell the voices apart.
    void languageSwitchChangesVoiceFormsAndRecordings()
    {
        QTemporaryDir english;
        QFile f(english.filePath(QStringLiteral("bruciato.wav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(1, 11025, 16, QByteArray(2000, '\x10')));
        f.close();
        const auto length = [](const std::shared_ptr<const platform::Samples> &s) { return s ? double(s->size()) : 0.0; };
        platform::SoundEngine engine({{"ruotare", "Qui"}, {"bruciato", "Ahi"}}, QString(), QStringLiteral("it"));
        engine.prepare();
        const double sette = length(engine.clipSamples(QStringLiteral("7")));
        const double qui = length(engine.clipSamples(QStringLiteral("ruotare")));
        QVERIFY(sette > 0 && qui > 0);

        // The numbers in Ukrainian, as an engine that starts in it says them.
        platform::SoundEngine ukrainian({}, QString(), QStringLiteral("uk"));
        ukrainian.prepare();
        const double sim = length(ukrainian.clipSamples(QStringLiteral("7")));
        // Lengths tell the voices apart only while they say seven at lengths of their own.
        QVERIFY2(sim > 0 && std::abs(sim - sette) > 0.2 * sette,
                 qPrintable(QStringLiteral("seven: %1 samples in Ukrainian, %2 in Italian").arg(sim).arg(sette)));

        engine.setLanguage(QStringLiteral("uk"), {{"ruotare", "Тут треба повернути, і ще раз повернути!"}, {"bruciato", "Ой"}},
                           english.path());
        const double switched = length(engine.clipSamples(QStringLiteral("7")));
        QVERIFY2(std::abs(switched - sim) < 0.1 * sim,
                 qPrintable(QStringLiteral("\"7\" is %1 samples, the Ukrainian voice's %2, the Italian's %3")
                                .arg(switched).arg(sim).arg(sette)));
        QVERIFY(length(engine.clipSamples(QStringLiteral("ruotare"))) > 3 * qui);
        QCOMPARE(length(engine.clipSamples(QStringLiteral("bruciato"))), double(1000 * engine.rate() / 11025));

        engine.setLanguage(QStringLiteral("it"), {{"ruotare", "Qui"}, {"bruciato", "Ahi"}}, QString());
        QVERIFY(std::abs(length(engine.clipSamples(QStringLiteral("7"))) - sette) < 0.1 * sette);
        QVERIFY(length(engine.clipSamples(QStringLiteral("bruciato"))) > 2000);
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

private:
    QTemporaryDir m_serverDir;
    QLocalServer m_server;
};

QTEST_GUILESS_MAIN(SoundTest)
#include "tst_sound.moc"
