#include "ui/converter/currencychooser.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "i18n/currencytexts.h"
#include "ui/common/pictures.h"

using movrant::CurrencyCatalogue;
using movrant::CurrencyKind;

namespace {

constexpr int IdRole = Qt::UserRole;

QString codeOf(int id) {
    const std::string_view code = CurrencyCatalogue::at(id).isoCode;
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// The name as the list shows it: a replaced currency with the year the euro
// took its place ("Bulgarian Lev (2026)").
QString listedName(int id) {
    const movrant::CatalogueCurrency& currency = CurrencyCatalogue::at(id);
    if (currency.kind != CurrencyKind::Replaced || currency.euroSince.year == 0)
        return CurrencyTexts::name(id);
    return CurrencyChooser::tr("%1 (%2)").arg(CurrencyTexts::name(id)).arg(currency.euroSince.year);
}

}  // namespace

CurrencyChooser::CurrencyChooser(const movrant::CurrencyList& shown, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("currencyChooser"));
    setWindowTitle(tr("Choose Currencies"));

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setPlaceholderText(tr("Code or name"));
    filter_->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setBuddy(filter_);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("catalogue"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({tr("Code"), tr("Name")});
    tree_->setIconSize(Pictures::IconSize);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    buildTree();
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("shown"));
    list_->setIconSize(Pictures::IconSize);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    auto* listLabel = new QLabel(tr("&Shown, in this order:"), this);
    listLabel->setBuddy(list_);

    upButton_ = new QPushButton(tr("Move &Up"), this);
    upButton_->setObjectName(QStringLiteral("moveUp"));
    downButton_ = new QPushButton(tr("Move &Down"), this);
    downButton_->setObjectName(QStringLiteral("moveDown"));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->setObjectName(QStringLiteral("buttons"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(filterLabel, 0, 0);
    grid->addWidget(filter_, 0, 1);
    grid->addWidget(listLabel, 0, 2);
    grid->addWidget(tree_, 1, 0, 1, 2);
    grid->addWidget(list_, 1, 2);
    auto* moves = new QVBoxLayout;
    moves->addWidget(upButton_);
    moves->addWidget(downButton_);
    moves->addStretch(1);
    grid->addLayout(moves, 1, 3);
    grid->addWidget(buttons, 2, 0, 1, 4);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);

    showList(shown);

    connect(filter_, &QLineEdit::textChanged, this, &CurrencyChooser::applyFilter);
    connect(tree_, &QTreeWidget::itemChanged, this, &CurrencyChooser::onItemChanged);
    connect(list_, &QListWidget::currentRowChanged, this, &CurrencyChooser::updateButtons);
    connect(upButton_, &QPushButton::clicked, this, &CurrencyChooser::moveUp);
    connect(downButton_, &QPushButton::clicked, this, &CurrencyChooser::moveDown);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &CurrencyChooser::restoreDefaults);
    updateButtons();
    filter_->setFocus();
}

void CurrencyChooser::buildTree() {
    const std::array<QTreeWidgetItem*, 3> groups{
        new QTreeWidgetItem(tree_, {tr("The euro")}),
        new QTreeWidgetItem(tree_, {tr("Replaced by the euro")}),
        new QTreeWidgetItem(tree_, {tr("ECB reference currencies")}),
    };
    for (QTreeWidgetItem* group : groups) {
        group->setFlags(Qt::ItemIsEnabled);
        group->setFirstColumnSpanned(true);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
    }
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        const CurrencyKind kind = CurrencyCatalogue::at(id).kind;
        QTreeWidgetItem* group = groups[kind == CurrencyKind::Euro       ? 0
                                        : kind == CurrencyKind::Replaced ? 1
                                                                         : 2];
        auto* item = new QTreeWidgetItem(group, {codeOf(id), listedName(id)});
        item->setData(0, IdRole, id);
        item->setIcon(0, Pictures::currencyIcon(id));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    for (QTreeWidgetItem* group : groups) group->sortChildren(1, Qt::AscendingOrder);
    tree_->expandAll();
}

void CurrencyChooser::showList(const movrant::CurrencyList& shown) {
    syncing_ = true;
    list_->clear();
    for (int group = 0; group < tree_->topLevelItemCount(); ++group) {
        QTreeWidgetItem* parent = tree_->topLevelItem(group);
        for (int row = 0; row < parent->childCount(); ++row)
            parent->child(row)->setCheckState(0, Qt::Unchecked);
    }
    for (const int id : shown) {
        if (!CurrencyCatalogue::contains(id) || listItem(id)) continue;
        auto* item =
            new QListWidgetItem(Pictures::currencyIcon(id),
                                QStringLiteral("%1  %2").arg(codeOf(id), CurrencyTexts::name(id)));
        item->setData(IdRole, id);
        list_->addItem(item);
        treeItem(id)->setCheckState(0, Qt::Checked);
    }
    syncing_ = false;
    updateButtons();
}

movrant::CurrencyList CurrencyChooser::chosen() const {
    movrant::CurrencyList ids;
    for (int row = 0; row < list_->count(); ++row)
        ids.push_back(list_->item(row)->data(IdRole).toInt());
    return ids;
}

QListWidgetItem* CurrencyChooser::listItem(int id) const {
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(IdRole).toInt() == id) return list_->item(row);
    }
    return nullptr;
}

QTreeWidgetItem* CurrencyChooser::treeItem(int id) const {
    for (int group = 0; group < tree_->topLevelItemCount(); ++group) {
        QTreeWidgetItem* parent = tree_->topLevelItem(group);
        for (int row = 0; row < parent->childCount(); ++row) {
            if (parent->child(row)->data(0, IdRole).toInt() == id) return parent->child(row);
        }
    }
    return nullptr;
}

void CurrencyChooser::setShown(int id, bool shown) {
    if (QTreeWidgetItem* item = CurrencyCatalogue::contains(id) ? treeItem(id) : nullptr)
        item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
}

void CurrencyChooser::onItemChanged(QTreeWidgetItem* item, int column) {
    if (syncing_ || column != 0 || !item->parent()) return;
    const int id = item->data(0, IdRole).toInt();
    const bool checked = item->checkState(0) == Qt::Checked;
    QListWidgetItem* listed = listItem(id);
    if (checked && !listed) {
        movrant::CurrencyList ids = chosen();
        ids.push_back(id);
        showList(ids);
        list_->setCurrentRow(list_->count() - 1);
    } else if (!checked && listed) {
        movrant::CurrencyList ids = chosen();
        // The last currency shown stays.
        if (ids.size() == 1) {
            syncing_ = true;
            item->setCheckState(0, Qt::Checked);
            syncing_ = false;
            return;
        }
        ids.erase(std::find(ids.begin(), ids.end(), id));
        showList(ids);
    }
}

void CurrencyChooser::restoreDefaults() { showList(CurrencyCatalogue::windowCurrencies()); }

void CurrencyChooser::moveUp() { moveBy(-1); }

void CurrencyChooser::moveDown() { moveBy(1); }

void CurrencyChooser::moveBy(int step) {
    const int row = list_->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list_->count()) return;
    QListWidgetItem* item = list_->takeItem(row);
    list_->insertItem(to, item);
    list_->setCurrentRow(to);
}

void CurrencyChooser::updateButtons() {
    const int row = list_->currentRow();
    upButton_->setEnabled(row > 0);
    downButton_->setEnabled(row >= 0 && row + 1 < list_->count());
}

void CurrencyChooser::applyFilter(const QString& text) {
    const QString wanted = text.trimmed();
    for (int group = 0; group < tree_->topLevelItemCount(); ++group) {
        QTreeWidgetItem* parent = tree_->topLevelItem(group);
        int visible = 0;
        for (int row = 0; row < parent->childCount(); ++row) {
            QTreeWidgetItem* item = parent->child(row);
            const int id = item->data(0, IdRole).toInt();
            const bool matches = wanted.isEmpty()
                                 || codeOf(id).contains(wanted, Qt::CaseInsensitive)
                                 || CurrencyTexts::name(id).contains(wanted, Qt::CaseInsensitive);
            item->setHidden(!matches);
            visible += matches ? 1 : 0;
        }
        parent->setHidden(visible == 0);
    }
}
