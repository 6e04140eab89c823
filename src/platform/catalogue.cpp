#include "platform/catalogue.h"

// The catalogues are a resource of a static library, registered by a static initializer whose
// order against other files' is unspecified: a text asked before it ran would find no catalogue.
// Registering again is harmless, Qt keeps one copy.
static void registerCatalogues() { Q_INIT_RESOURCE(catalogues); }

namespace platform {

QTranslator *QtCatalogue::translator(levels::Language language)
{
    const auto i = static_cast<std::size_t>(language);
    if (!m_tried[i]) {
        m_tried[i] = true;
        registerCatalogues();
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral(":/i18n/labirinti_%1.qm").arg(QLatin1String(levels::info(language).code))))
            m_translators[i] = std::move(t);
    }
    return m_translators[i].get();
}

bool QtCatalogue::has(levels::Language language) { return translator(language) != nullptr; }

std::optional<std::string> QtCatalogue::translate(levels::Language language, const char *context, const char *source,
                                                  const char *comment, int n)
{
    QTranslator *t = translator(language);
    if (!t)
        return std::nullopt;
    // An empty translation is one the catalogue lacks (unfinished or missing).
    const QString text = t->translate(context, source, comment, n);
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

void useCatalogues()
{
    static QtCatalogue catalogue;
    levels::setCatalogue(&catalogue);
}

}  // namespace platform
