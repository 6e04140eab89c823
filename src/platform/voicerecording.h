#pragma once

// A grown-up's recording of one clip: `<clip>.wav` in the voice folder, where the game looks for
// it (app::voiceFolder), written whole or not at all.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/microphone.h"
#include "platform/outputfile.h"

namespace platform {

// The default microphone, from the sound module; null without the module.
std::unique_ptr<Microphone> openMicrophone(int rate);

// A RIFF/WAVE file of 16-bit mono PCM, the format the game reads.
QByteArray wavBytes(const std::vector<std::int16_t> &samples, int rate);

// The recording's file in `folder`.
QString recordingPath(const QString &folder, const QString &clip);
// Whether a regular file stands there: a link, a fifo or a folder is no recording of ours.
bool hasRecording(const QString &folder, const QString &clip);
// Writes the take through a temporary file and a rename, making the folder if it is not there.
std::optional<WriteFailure> saveRecording(const QString &folder, const QString &clip, const Take &take);
// Removes the recording; anything but a regular file is left where it is (false).
bool deleteRecording(const QString &folder, const QString &clip);

}  // namespace platform
