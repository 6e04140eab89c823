#pragma once

#include <QTranslator>
#include <array>
#include <memory>

#include "levels/texts.h"

namespace platform {

// The texts' catalogues built into the program (:/i18n/labirinti_CODE.qm, from translations/),
// each read on the first text asked of its language, by a translator of its own: none is
// installed in the application, so Qt's own texts stay as they are.
class QtCatalogue final : public levels::Catalogue {
public:
    std::optional<std::string> translate(levels::Language language, const char *context, const char *source,
                                         const char *comment, int n) override;
    // Whether a language's catalogue is built in and reads.
    bool has(levels::Language language);

private:
    QTranslator *translator(levels::Language language);

    std::array<std::unique_ptr<QTranslator>, levels::languageCount> m_translators;
    std::array<bool, levels::languageCount> m_tried{};
};

// Makes the program's one QtCatalogue the source of every language's texts.
void useCatalogues();

}  // namespace platform
