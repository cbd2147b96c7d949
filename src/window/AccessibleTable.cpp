/*
 * Presents the table to Qt's accessibility layer as a tree: the table area holds piles, and a pile
 * holds its cards. The factory wraps a game object when Qt asks for its interface, and the
 * wrappers then lead to one another through Interface, going by way of Qt instead of building
 * wrappers themselves. They store no names, positions or child lists: those are read from the
 * controls, the model and TableSpeech when asked for, so an answer is as fresh as the question.
 * Most of them reach the model and the speech through the ReadableTable that is the widget's
 * top-level window.
 */
#include "AccessibleTable.h"

#include "Announcer.h"
#include "ReadableTable.h"
#include "TableSpeech.h"
#include "table/SpokenNames.h"
#include "table/TableControls.h"
#include "toolkit/ClientArea.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

// Null when the top-level window is not a ReadableTable, so callers test the result before using
// the model or the speech.
ReadableTable* FormOf(const QWidget* widget) {
    return dynamic_cast<ReadableTable*>(widget->window());
}

// Qt caches the interface it makes for an object and owns it, so callers pass the pointer on and
// do not delete it. A null object gives a null interface.
QAccessibleInterface* Interface(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// A windowless control on the table, where the screen shows it.
class AccessibleControl : public QAccessibleObject {
public:
    AccessibleControl(toolkit::TControl* control, QAccessible::Role role)
        : QAccessibleObject(control), control_(control), role_(role) {}

    QWindow* window() const override { return Table()->window()->windowHandle(); }
    QRect rect() const override {
        // Worked out from the control's present place on each call, so a card or pile that has
        // moved is reported where it is now.
        return QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size());
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

protected:
    QWidget* Table() const { return control_->parentWidget(); }
    ReadableTable* Form() const { return FormOf(Table()); }

private:
    toolkit::TControl* control_;
    QAccessible::Role role_;
};

class AccessibleCard : public AccessibleControl {
public:
    explicit AccessibleCard(TKarta* card) : AccessibleControl(card, QAccessible::Graphic) {}

    // The cast holds because the constructor takes nothing but a TKarta; AccessiblePile relies on
    // the same rule for its TStolik.
    TKarta* Card() const { return static_cast<TKarta*>(object()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return SpokenCardName(Card()->Number());
        return {};
    }
    QAccessibleInterface* parent() const override {
        // A card on no pile (before the deal, or held) belongs to the table alone.
        ReadableTable* form = Form();
        const int pile = Card()->PileNo();
        if (!form || !model::IsPileNumber(pile))
            return Interface(Table());
        // Piles() is indexed by the pile's own number, with no shift, unlike the child indices of
        // AccessibleTable.
        return Interface(form->controls().Piles()[pile]);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

class AccessiblePile : public AccessibleControl {
public:
    explicit AccessiblePile(TStolik* pile) : AccessibleControl(pile, QAccessible::ListItem) {}

    TStolik* Pile() const { return static_cast<TStolik*>(object()); }

    QString text(QAccessible::Text t) const override {
        ReadableTable* form = Form();
        if (!form)
            return {};
        if (t == QAccessible::Name)
            return SpokenPileName(form->controls().model(), Pile()->Number());
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        const ReadableTable* form = Form();
        // The focus meant here is the pile that TableSpeech tracks, not Qt's keyboard focus. With
        // no form or no speech no pile is reported as focused.
        s.focused = form && form->speech() && form->speech()->FocusedPile() == Pile()->Number();
        return s;
    }
    int childCount() const override { return static_cast<int>(Cards().size()); }
    QAccessibleInterface* child(int index) const override {
        // The list is gathered anew, so an index counts among the cards present at this call and
        // may be out of range by the next one; such an index gives null.
        const std::vector<TKarta*> cards = Cards();
        return index >= 0 && index < static_cast<int>(cards.size()) ? Interface(cards[index])
                                                                    : nullptr;
    }
    // Searches the same list that child() indexes, so the two stay inverse to each other. A null
    // child or a card from another pile gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<TKarta*> cards = Cards();
        for (std::size_t k = 0; k < cards.size(); ++k)
            if (child && child->object() == cards[k])
                return static_cast<int>(k);
        return -1;
    }
    QAccessibleInterface* parent() const override { return Interface(Table()); }

private:
    // Bottom to top; a pile being dealt may read full before its cards have all landed.
    std::vector<TKarta*> Cards() const {
        std::vector<TKarta*> cards;
        // Empty slots are skipped, so a child index is not a slot number: with cards in slots 0
        // and 2 and nothing in slot 1, the card in slot 2 is child 1. The bound by PileCapacity
        // keeps k inside the slots whatever Count() says.
        for (int k = 0; k < Pile()->Count() && k < model::PileCapacity; ++k)
            if (TKarta* card = Pile()->Slot(k))
                cards.push_back(card);
        return cards;
    }
};

class AccessibleTable : public QAccessibleWidget {
public:
    explicit AccessibleTable(QWidget* table) : QAccessibleWidget(table, QAccessible::List) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QStringLiteral("Stół");
        return {};
    }
    int childCount() const override { return Form() ? model::PileCount : 0; }
    QAccessibleInterface* child(int index) const override {
        ReadableTable* form = Form();
        if (!form || index < 0 || index >= model::PileCount)
            return nullptr;
        // Children count from 0 and piles from 1: child 0 is pile 1, and the last child is the
        // pile numbered PileCount. The functions below undo the same shift.
        return Interface(form->controls().Piles()[index + 1]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* pile = child ? dynamic_cast<const TStolik*>(child->object()) : nullptr;
        // A pile counts as a child only when it sits directly on this widget; other controls on
        // the table give -1.
        return pile && pile->parentWidget() == widget() ? pile->Number() - 1 : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const ReadableTable* form = Form();
        // Pile number 0 stands for no focused pile, and the question then goes to the widget's own
        // answer.
        const int pile = form && form->speech() ? form->speech()->FocusedPile() : 0;
        return pile ? child(pile - 1) : QAccessibleWidget::focusChild();
    }

private:
    ReadableTable* Form() const {
        ReadableTable* form = FormOf(widget());
        // Another ClientArea in the same window gets null here and so reports no piles as
        // children.
        return form && form->TableArea() == widget() ? form : nullptr;
    }
};

} // namespace

QAccessibleInterface* TableAccessibleFactory(const QString& /*className*/, QObject* object) {
    // Objects are told apart by their C++ type, and the class name Qt passes is not used. Whatever
    // is no pile, card or client area goes to AnnouncementInterface, whose null answer leaves the
    // object to Qt's other factories.
    if (auto* pile = dynamic_cast<TStolik*>(object))
        return new AccessiblePile(pile);
    if (auto* card = dynamic_cast<TKarta*>(object))
        return new AccessibleCard(card);
    if (auto* table = dynamic_cast<toolkit::ClientArea*>(object))
        return new AccessibleTable(table);
    return AnnouncementInterface(object);
}

void InstallTableAccessibility() {
    // Removing it first makes a repeated call harmless: the factory is registered once, and as the
    // latest installed.
    QAccessible::removeFactory(TableAccessibleFactory);
    QAccessible::installFactory(TableAccessibleFactory);
}
