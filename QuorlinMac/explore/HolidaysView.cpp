#include "QuorlinMac/explore/HolidaysView.h"

#include "QuorlinMac/explore/AdaptiveGridLayout.h"
#include "QuorlinMac/explore/ExploreCapsule.h"
#include "QuorlinMac/explore/ExploreSectionHeader.h"
#include "QuorlinMac/explore/ExploreSegments.h"
#include "QuorlinMac/explore/FeaturedEventCard.h"
#include "QuorlinMac/explore/HolidayCard.h"
#include "QuorlinMac/explore/RegionPickerPopover.h"
#include "QuorlinMac/explore/WrapRowLayout.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/Accessibility.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/render/OffscreenRender.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor strongAccent(0xFF, 0x6A, 0x45);

QString css(const QColor &color) { return color.name(QColor::HexArgb); }

QWidget *holder()
{
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("explore-content"));
    auto *stack = new QVBoxLayout(widget);
    stack->setContentsMargins(0, 0, 0, 0);
    return widget;
}

QPixmap symbolPixmap(const QString &symbol, double size, const QColor &color, QFont::Weight weight = QFont::DemiBold)
{
    const double side = SystemSymbols::boxSide(size);
    QPixmap pixmap(QSize(int(std::ceil(side)), int(std::ceil(side))) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    SystemSymbols::paintGlyph(painter, {side / 2, side / 2}, size, symbol, color, weight);
    return pixmap;
}

// The search field's capsule, painted behind its row.
class CapsuleRow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SurfacePalette palette = VisualEnvironment::instance().palette();
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(palette.line(), 1));
        p.setBrush(palette.card());
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
};

// The empty search result: a card with a magnifying glass and "No matching holidays".
class EmptyResults : public QWidget
{
public:
    explicit EmptyResults(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("explore-empty"));
        setMinimumHeight(42 * 2 + 70);
        setAccessibleName(Text::key(u"No matching holidays"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SurfacePalette palette = VisualEnvironment::instance().palette();
        p.setPen(Qt::NoPen);
        p.setBrush(palette.card());
        p.drawRoundedRect(rect(), 24, 24);
        const QFont font = Typography::font(TextStyle::headline, QFont::Bold, FontDesign::rounded);
        const double glyph = SystemSymbols::boxSide(28);
        const double textHeight = QFontMetricsF(font).height();
        const double top = (height() - glyph - 8 - textHeight) / 2;
        SystemSymbols::paintGlyph(p, {width() / 2.0, top + glyph / 2}, 28, u"magnifyingglass", palette.muted(),
                                  QFont::DemiBold);
        p.setFont(font);
        p.setPen(palette.ink());
        p.drawText(QRectF(0, top + glyph + 8, width(), textHeight), Qt::AlignCenter, Text::key(u"No matching holidays"));
    }
};

QLabel *mutedText(const QString &text, double verticalPadding, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("explore-none"));
    label->setStyleSheet(QStringLiteral("color: %1; padding: %2px 0px;")
                             .arg(css(VisualEnvironment::instance().palette().muted()))
                             .arg(verticalPadding));
    return label;
}

ExploreCapsule::Look chipLook(bool selected, bool region)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    ExploreCapsule::Look look;
    look.font = Typography::font(TextStyle::caption, selected ? QFont::Bold : QFont::DemiBold, FontDesign::rounded);
    look.countFont = Typography::system(10, QFont::Bold, FontDesign::rounded);
    look.paddingX = 11;
    look.paddingY = region ? 5 : 6;
    look.symbolSize = 11;
    if (region) {
        look.text = selected ? palette.onAccentSoft() : palette.ink();
        look.fill = selected ? palette.accentSoft() : palette.card();
        look.border = selected ? Color::withOpacity(strongAccent, 0.55) : palette.line();
    } else {
        look.text = selected ? QColor(Qt::white) : palette.ink();
        look.fill = selected ? strongAccent : palette.card();
        look.border = selected ? QColor(Qt::transparent) : palette.line();
    }
    return look;
}
} // namespace

HolidaysView::HolidaysView(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent)
    : WorkspacePage(QStringLiteral("Explore Holidays"), !renderDate.has_value(), holder(), parent), m_model(model),
      m_renderDate(std::move(renderDate)), m_stack(static_cast<QVBoxLayout *>(content()->layout()))
{
    setObjectName(QStringLiteral("page-holidays"));
    heading()->hide();
    column()->setMaximumWidth(1080);
    const int pad = isStill() ? 22 : 28;
    column()->layout()->setContentsMargins(pad, pad, pad, pad);
    column()->layout()->setSpacing(0);
    m_stack->setSpacing(isStill() ? 16 : 22);
    buildHeader();
    buildSearchBar();
    m_unavailable = mutedText(Text::key(u"The holiday catalogue is unavailable."), 0, content());
    m_stack->addWidget(m_unavailable);

    connect(&model, &DesktopModel::curatedCatalogChanged, this, &HolidaysView::scheduleRebuild);
    connect(&model, &DesktopModel::settingsChanged, this, &HolidaysView::scheduleRebuild);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, &HolidaysView::scheduleRebuild);
    connect(&Localization::instance(), &Localization::languageChanged, this, &HolidaysView::scheduleRebuild);
    rebuild();
}

HolidaysView::~HolidaysView()
{
    if (m_picker)
        m_picker->close();
}

std::optional<CuratedCatalogBundle> HolidaysView::curated() const
{
    if (m_model.curatedCatalog()) {
        m_shipped.reset();
        return m_model.curatedCatalog();
    }
    if (!m_shipped) {
        try {
            HolidayCatalog holidays = HolidayCatalog::loadBundled();
            FeaturedCatalog featured = FeaturedCatalog::loadBundled(m_model.calendar().timeZone());
            m_shipped = CuratedCatalogBundle{std::move(holidays), std::move(featured)};
        } catch (...) {
            // The page says the catalogue is unavailable and recovers once the model holds one.
            return std::nullopt;
        }
    }
    return m_shipped;
}

QDateTime HolidaysView::pageNow() const { return m_renderDate ? *m_renderDate : m_model.now(); }

void HolidaysView::buildHeader()
{
    m_header = new QWidget(content());
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_title = new HeadingLabel(m_header);
    m_title->setFont(Typography::system(33, QFont::Black, FontDesign::rounded));
    titles->addWidget(m_title);
    m_subtitle = new QLabel(m_header);
    m_subtitle->setObjectName(QStringLiteral("explore-subtitle"));
    m_subtitle->setWordWrap(true);
    m_subtitle->setFont(Typography::font(TextStyle::subheadline, QFont::Medium, FontDesign::rounded));
    titles->addWidget(m_subtitle);
    row->addLayout(titles, 1);
    m_regionButton = new ExploreCapsule(0.96, m_header);
    m_regionButton->setObjectName(QStringLiteral("explore-region-button"));
    FocusKeys::setKey(m_regionButton, QStringLiteral("explore:regions"));
    connect(m_regionButton, &QAbstractButton::clicked, this, [this] { setShowingRegionPicker(!m_picker); });
    auto *trailing = new QVBoxLayout;
    trailing->setSpacing(6);
    trailing->addWidget(m_regionButton, 0, Qt::AlignRight);
    // While the curated refresh runs: a thin busy bar under the button; what is shown stays usable.
    auto *progress = new QProgressBar(m_header);
    progress->setObjectName(QStringLiteral("explore-progress"));
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(64, 4);
    progress->setAccessibleName(Text::key(u"Updating holidays…"));
    progress->hide();
    m_progress = progress;
    trailing->addWidget(progress, 0, Qt::AlignRight);
    trailing->addStretch(1);
    row->addSpacing(8);
    row->addLayout(trailing);
    m_stack->addWidget(m_header);
}

void HolidaysView::buildSearchBar()
{
    auto *bar = new CapsuleRow(content());
    bar->setObjectName(QStringLiteral("explore-search"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(9);
    auto *glass = new QLabel(bar);
    glass->setObjectName(QStringLiteral("explore-search-glass"));
    row->addWidget(glass);
    const QString prompt = Text::key(u"Search public events & holidays across 68 regions");
    const QFont font = Typography::font(TextStyle::subheadline, std::nullopt, FontDesign::rounded);
    if (isStill()) {
        m_searchStill = new QLabel(prompt, bar);
        m_searchStill->setFont(font);
        row->addWidget(m_searchStill, 1);
    } else {
        m_searchField = new QLineEdit(bar);
        m_searchField->setObjectName(QStringLiteral("explore-search-field"));
        m_searchField->setFrame(false);
        m_searchField->setFont(font);
        m_searchField->setPlaceholderText(prompt);
        m_searchField->setAccessibleName(prompt);
        FocusKeys::setKey(m_searchField, QStringLiteral("explore:search"));
        row->addWidget(m_searchField, 1);
        connect(m_searchField, &QLineEdit::textEdited, this, &HolidaysView::setSearch);
        m_clear = new QToolButton(bar);
        m_clear->setObjectName(QStringLiteral("explore-search-clear"));
        m_clear->setAutoRaise(true);
        m_clear->setAccessibleName(Text::key(u"Clear Search"));
        m_clear->setToolTip(Text::key(u"Clear Search"));
        m_clear->setFocusPolicy(Qt::StrongFocus);
        m_clear->setCursor(Qt::PointingHandCursor);
        FocusRing::decorate(m_clear, 10);
        m_clear->hide();
        connect(m_clear, &QToolButton::clicked, this, [this] {
            setSearch(QString());
            m_searchField->setFocus(Qt::OtherFocusReason);
        });
        row->addWidget(m_clear);
    }
    m_searchBar = bar;
    m_stack->addWidget(bar);
}

void HolidaysView::setSearch(const QString &text)
{
    if (m_searchField && m_searchField->text() != text)
        m_searchField->setText(text);
    if (m_clear)
        m_clear->setVisible(!text.isEmpty());
    if (m_search == text)
        return;
    const bool wasSearching = !m_search.trimmed().isEmpty();
    m_search = text;
    // Spaces alone keep the sections: nothing to rebuild until the query itself changes.
    if (!wasSearching && text.trimmed().isEmpty())
        return;
    scheduleRebuild();
}

void HolidaysView::setShowingRegionPicker(bool showing)
{
    if (showing == (m_picker != nullptr))
        return;
    if (!showing) {
        m_picker->close();
        return;
    }
    const std::optional<CuratedCatalogBundle> bundle = curated();
    if (!bundle)
        return;
    m_picker = new RegionPickerPopover(bundle->holidays, m_model, m_regionSearch, this);
    connect(m_picker, &RegionPickerPopover::searchEdited, this, [this](const QString &text) { m_regionSearch = text; });
    connect(m_picker, &RegionPickerPopover::closed, this, [this] {
        const bool hadFocus = m_picker && m_picker->isAncestorOf(QApplication::focusWidget());
        m_picker = nullptr;
        if (hadFocus || !QApplication::focusWidget() || !isAncestorOf(QApplication::focusWidget()))
            m_regionButton->setFocus(Qt::PopupFocusReason);
    });
    m_picker->popUp(m_regionButton);
}

void HolidaysView::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // One rebuild per event-loop turn, however many changes arrived in it (a keystroke, a follow).
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildPending)
            rebuild();
    });
}

void HolidaysView::flush()
{
    if (m_rebuildPending)
        rebuild();
}

void HolidaysView::updateHeader(const std::optional<CuratedCatalogBundle> &bundle)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_title->setText(Text::key(u"Explore Holidays"));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(css(palette.ink())));
    m_subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(css(palette.muted())));
    m_header->setVisible(true);
    m_subtitle->setVisible(bundle.has_value());
    m_regionButton->setVisible(bundle.has_value());
    m_searchBar->setVisible(bundle.has_value());
    m_unavailable->setVisible(!bundle);
    m_unavailable->setStyleSheet(QStringLiteral("color: %1;").arg(css(palette.muted())));
    if (!bundle)
        return;
    m_subtitle->setText(ExploreRules::headerSubtitle(*bundle, m_model.isChinese()));
    Accessibility::setName(m_subtitle, m_subtitle->text());
    const QLocale locale = ExploreRules::pageLocale(m_model);
    ExploreCapsule::Look look;
    look.font = Typography::font(TextStyle::subheadline, QFont::Bold, FontDesign::rounded);
    look.text = palette.ink();
    look.fill = palette.card();
    look.border = palette.line();
    look.trailingSymbolColor = palette.muted();
    look.symbolSize = 13;
    look.paddingX = 13;
    look.paddingY = 8;
    look.spacing = 7;
    m_regionButton->setLook(look);
    m_regionButton->setContent(QStringLiteral("globe.asia.australia.fill"),
                               ExploreRules::regionButtonText(m_model.effectiveFollowedCountries(), bundle->holidays,
                                                              locale, m_model.isChinese()),
                               std::nullopt, QStringLiteral("chevron.down"));
    m_regionButton->setSymbolColor(strongAccent);
    m_regionButton->setToolTip(Text::key(u"Select Regions"));
    // Screen readers hear what the button does and what it shows now.
    Accessibility::setName(m_regionButton, Text::key(u"Select Regions") + QStringLiteral(", ") + m_regionButton->title());
    if (auto *glass = m_searchBar->findChild<QLabel *>(QStringLiteral("explore-search-glass")))
        glass->setPixmap(symbolPixmap(QStringLiteral("magnifyingglass"), 13, palette.muted()));
    if (m_searchField) {
        QPalette colours = m_searchField->palette();
        colours.setColor(QPalette::Base, Qt::transparent);
        colours.setColor(QPalette::Text, palette.ink());
        colours.setColor(QPalette::PlaceholderText, palette.muted());
        m_searchField->setPalette(colours);
        m_searchField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
        const QString prompt = Text::key(u"Search public events & holidays across 68 regions");
        m_searchField->setPlaceholderText(prompt);
        m_searchField->setAccessibleName(prompt);
    }
    if (m_searchStill) {
        m_searchStill->setText(Text::key(u"Search public events & holidays across 68 regions"));
        m_searchStill->setStyleSheet(QStringLiteral("color: %1;").arg(css(palette.muted())));
    }
    if (m_clear)
        m_clear->setIcon(QIcon(symbolPixmap(QStringLiteral("xmark.circle.fill"), 13, palette.muted())));
}

void HolidaysView::rebuild()
{
    m_rebuildPending = false;
    const std::optional<FocusKeys::Memo> memo = FocusKeys::remember(content());
    const std::optional<CuratedCatalogBundle> bundle = curated();
    updateHeader(bundle);
    m_categoryChips.clear();
    m_regionChips.clear();
    m_addRegion = nullptr;
    m_scopeSelector = nullptr;
    m_kindSelector = nullptr;
    if (m_body) {
        m_stack->removeWidget(m_body);
        m_body->hide();
        // The old body may hold the sender of the click that got here.
        m_body->deleteLater();
        m_body = nullptr;
    }
    if (bundle) {
        m_body = new QWidget(content());
        m_body->setObjectName(QStringLiteral("explore-body"));
        auto *stack = new QVBoxLayout(m_body);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(isStill() ? 16 : 22);
        const QDateTime now = pageNow();
        const QString query = m_search.trimmed();
        if (!query.isEmpty()) {
            stack->addWidget(searchResults(*bundle, query, now));
        } else {
            stack->addWidget(eventsSection(*bundle, now));
            stack->addWidget(holidaysSection(*bundle, now));
        }
        m_stack->addWidget(m_body);
    }
    if (memo)
        FocusKeys::restore(content(), *memo);
    emit rebuilt();
}

QWidget *HolidaysView::grid(int minimumColumnWidth, const QList<QWidget *> &cards)
{
    auto *widget = new QWidget;
    auto *layout = new AdaptiveGridLayout(minimumColumnWidth, 14, widget);
    for (QWidget *card : cards)
        layout->addWidget(card);
    return widget;
}

QWidget *HolidaysView::eventsSection(const CuratedCatalogBundle &bundle, const QDateTime &now)
{
    const ExploreRules::EventSection section =
        ExploreRules::eventSection(bundle.featured, m_scope, m_category, m_model.effectiveFollowedCountries(),
                                   m_model.chosenLocaleIdentifier(), now, m_model.calendar().timeZone(), isStill());
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("explore-events"));
    auto *stack = new QVBoxLayout(widget);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto *headerRow = new WrapRowLayout(10, 8, true);
    headerRow->addWidget(new ExploreSectionHeader(QStringLiteral("Public Events"), QStringLiteral("sparkles"),
                                                  int(section.matching.size())));
    QStringList scopeTitles;
    for (EventScope scope : EventScopes::all)
        scopeTitles.append(Text::key(EventScopes::labelKey(scope)));
    m_scopeSelector = new ExploreSegments(ExploreSegments::Use::eventScope, scopeTitles, int(m_scope), [this](int index) {
        m_scope = EventScopes::all[size_t(index)];
        scheduleRebuild();
    });
    for (int i = 0; i < m_scopeSelector->segments().size(); ++i)
        FocusKeys::setKey(m_scopeSelector->segments()[i], QStringLiteral("explore:scope:%1").arg(i));
    headerRow->addWidget(m_scopeSelector);
    stack->addLayout(headerRow);

    auto *chips = new WrapRowLayout(7, 7);
    const auto addChip = [&](const QString &key, const QString &title, const QString &symbol, int count, bool selected,
                             std::optional<FeaturedCategory> target) {
        auto *chip = new ExploreCapsule(0.96);
        chip->setLook(chipLook(selected, false));
        chip->setContent(symbol, title, count);
        chip->setSelectedState(selected);
        FocusKeys::setKey(chip, key);
        connect(chip, &QAbstractButton::clicked, this, [this, target] {
            m_category = target;
            scheduleRebuild();
        });
        chips->addWidget(chip);
        m_categoryChips.append(chip);
    };
    addChip(QStringLiteral("explore:category:all"), Text::key(u"All"), QStringLiteral("square.grid.2x2"),
            int(section.total.size()), !m_category, std::nullopt);
    for (FeaturedCategory category : FeaturedCategories::all) {
        const QString raw = FeaturedCategories::rawValue(category);
        addChip(QStringLiteral("explore:category:") + raw, m_model.localizedKey(QStringLiteral("featured.") + raw),
                FeaturedCategories::symbolName(category), section.categoryCount(category), m_category == category,
                category);
    }
    stack->addLayout(chips);

    if (section.shown.isEmpty()) {
        stack->addWidget(mutedText(Text::key(u"No matching holidays"), 10, widget));
    } else {
        QList<QWidget *> cards;
        for (const FeaturedEvent &event : section.shown)
            cards.append(new FeaturedEventCard(event, m_model, now));
        stack->addWidget(grid(255, cards));
    }
    return widget;
}

QWidget *HolidaysView::holidaysSection(const CuratedCatalogBundle &bundle, const QDateTime &now)
{
    const QLocale locale = ExploreRules::pageLocale(m_model);
    const ExploreRules::HolidaySection section =
        ExploreRules::holidaySection(bundle.holidays, m_model.effectiveFollowedCountries(), m_activeCountry,
                                     m_holidayFilter, locale, now, m_model.calendar().timeZone(), isStill());
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("explore-holidays"));
    auto *stack = new QVBoxLayout(widget);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto *headerRow = new WrapRowLayout(10, 8, true);
    headerRow->addWidget(new ExploreSectionHeader(QStringLiteral("Public Holidays & Observances"),
                                                  QStringLiteral("calendar"), int(section.filtered.size())));
    QStringList kindTitles;
    for (HolidayKindFilter kind : HolidayKindFilters::all)
        kindTitles.append(m_model.localizedKey(HolidayKindFilters::labelKey(kind)));
    m_kindSelector = new ExploreSegments(ExploreSegments::Use::holidayKind, kindTitles, int(m_holidayFilter),
                                         [this](int index) {
                                             m_holidayFilter = HolidayKindFilters::all[size_t(index)];
                                             scheduleRebuild();
                                         });
    for (int i = 0; i < m_kindSelector->segments().size(); ++i)
        FocusKeys::setKey(m_kindSelector->segments()[i], QStringLiteral("explore:kind:%1").arg(i));
    headerRow->addWidget(m_kindSelector);
    stack->addLayout(headerRow);

    auto *regions = new WrapRowLayout(7, 7);
    const auto addChip = [&](const QString &key, const QString &title, bool selected, std::optional<QString> target) {
        auto *chip = new ExploreCapsule(0.96);
        chip->setLook(chipLook(selected, true));
        chip->setContent({}, title);
        chip->setSelectedState(selected);
        FocusKeys::setKey(chip, key);
        connect(chip, &QAbstractButton::clicked, this, [this, target] {
            m_activeCountry = target;
            scheduleRebuild();
        });
        regions->addWidget(chip);
        m_regionChips.append(chip);
    };
    if (section.followed.size() >= 2)
        addChip(QStringLiteral("explore:region:all"), Text::key(u"All"), section.allSelected(m_activeCountry),
                std::nullopt);
    for (const QString &code : section.followed)
        addChip(QStringLiteral("explore:region:") + code, bundle.holidays.countryName(code, locale),
                section.chipSelected(code, m_activeCountry), section.afterTap(code, m_activeCountry));
    m_addRegion = new ExploreCapsule(0.96);
    {
        const SurfacePalette palette = VisualEnvironment::instance().palette();
        ExploreCapsule::Look look;
        look.font = Typography::font(TextStyle::caption, QFont::DemiBold, FontDesign::rounded);
        look.text = palette.onAccentSoft();
        look.fill = Color::withOpacity(palette.accentSoft(), 0.8);
        look.paddingX = 10;
        look.paddingY = 5;
        look.symbolSize = 11;
        m_addRegion->setLook(look);
        m_addRegion->setContent(QStringLiteral("plus"), Text::key(u"Add Region"));
    }
    m_addRegion->setObjectName(QStringLiteral("explore-add-region"));
    FocusKeys::setKey(m_addRegion, QStringLiteral("explore:add-region"));
    connect(m_addRegion, &QAbstractButton::clicked, this, [this] { setShowingRegionPicker(true); });
    regions->addWidget(m_addRegion);
    stack->addLayout(regions);

    if (section.shown.isEmpty()) {
        stack->addWidget(mutedText(Text::key(u"No matching holidays"), 12, widget));
    } else {
        QList<QWidget *> cards;
        for (const HolidayOccurrence &occurrence : section.shown)
            cards.append(new HolidayCard(occurrence, bundle.holidays, section.showRegions(), m_model, now));
        stack->addWidget(grid(245, cards));
    }
    return widget;
}

QWidget *HolidaysView::searchResults(const CuratedCatalogBundle &bundle, const QString &query, const QDateTime &now)
{
    const ExploreRules::SearchResults results =
        ExploreRules::search(bundle, query, ExploreRules::pageLocale(m_model), now, m_model.calendar().timeZone());
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("explore-results"));
    auto *stack = new QVBoxLayout(widget);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(20);
    if (results.isEmpty()) {
        stack->addWidget(new EmptyResults(widget));
        return widget;
    }
    if (!results.events.isEmpty()) {
        stack->addWidget(new ExploreSectionHeader(QStringLiteral("Public Events"), QStringLiteral("sparkles"),
                                                  int(results.events.size())));
        QList<QWidget *> cards;
        for (const FeaturedEvent &event : results.events)
            cards.append(new FeaturedEventCard(event, m_model, now));
        stack->addWidget(grid(255, cards));
    }
    if (!results.holidays.isEmpty()) {
        stack->addWidget(new ExploreSectionHeader(QStringLiteral("Public Holidays & Observances"),
                                                  QStringLiteral("calendar.badge.checkmark"),
                                                  int(results.holidays.size())));
        QList<QWidget *> cards;
        for (const HolidayOccurrence &occurrence : results.holidays)
            cards.append(new HolidayCard(occurrence, bundle.holidays, true, m_model, now));
        stack->addWidget(grid(245, cards));
    }
    return widget;
}

QList<FeaturedEventCard *> HolidaysView::eventCards() const
{
    return m_body ? m_body->findChildren<FeaturedEventCard *>() : QList<FeaturedEventCard *>{};
}

QList<HolidayCard *> HolidaysView::holidayCards() const
{
    return m_body ? m_body->findChildren<HolidayCard *>() : QList<HolidayCard *>{};
}

QStringList HolidaysView::sectionHeadings() const
{
    QStringList titles;
    if (m_body)
        for (const ExploreSectionHeader *header : m_body->findChildren<ExploreSectionHeader *>())
            titles.append(header->title() + QStringLiteral(" ") + QString::number(header->count()));
    return titles;
}

bool HolidaysView::showsEmptyState() const
{
    return m_body && m_body->findChild<QWidget *>(QStringLiteral("explore-empty"));
}

bool HolidaysView::showsUnavailable() const { return !m_unavailable->isHidden(); }

void HolidaysView::showEvent(QShowEvent *event)
{
    WorkspacePage::showEvent(event);
    if (isStill() || m_refreshStarted)
        return;
    m_refreshStarted = true;
    refreshOnAppear();
}

QCoro::Task<void> HolidaysView::refreshOnAppear()
{
    QPointer<HolidaysView> self(this);
    DesktopModel &model = m_model;
    setRefreshing(true);
    // Named task: temporaries inside co_await are destroyed twice by g++ 12.
    QCoro::Task<void> refresh = model.refreshCuratedCatalog(false);
    co_await std::move(refresh);
    if (self)
        self->setRefreshing(false);
}

QImage HolidaysView::renderStill(DesktopModel &model, const QDateTime &renderDate, QSize size, qreal ratio)
{
    HolidaysView page(model, renderDate);
    page.flush();
    return OffscreenRender::render(&page, ratio, size);
}

void HolidaysView::setRefreshing(bool refreshing)
{
    m_refreshing = refreshing;
    m_progress->setVisible(refreshing);
}
