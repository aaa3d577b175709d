// The window lifetime: created once into its global, shown and brought to the front on
// every open, centred each time it goes from hidden to shown, hidden (with its state
// kept) when closed, destroyed only by destroyForms, the last created first.
#include <QCheckBox>
#include <QTest>

#include "app/forms.h"
#include "widgets/windowFrame.h"

namespace {

QStringList destructionOrder;

// A window with some state of its own, counting how often its creation handler runs.
template <int id>
class NoteForm : public WindowFrame {
public:
    NoteForm()
        : WindowFrame(QStringLiteral("note %1").arg(id), {400, 300}, Qt::white)
        , box(new QCheckBox(this))
    {
    }
    ~NoteForm() override { destructionOrder << windowTitle(); }

    void FormCreate()
    {
        ++creations;
        globalWasSet = global == this;
    }

    QCheckBox* box;
    static inline NoteForm* global = nullptr;
    static inline int creations = 0;
    static inline bool globalWasSet = false;
};

using FirstForm = NoteForm<1>;
using SecondForm = NoteForm<2>;

// Where a 400 x 300 window goes on the 1920 x 1080 test screen.
constexpr QPoint centred((1920 - 400) / 2, (1080 - 300) / 2);

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void globalIsEmptyUntilFirstOpen() { QCOMPARE(FirstForm::global, nullptr); }

    void firstOpenCreatesCentresAndShows()
    {
        forms::openForm(FirstForm::global);
        FirstForm* form = FirstForm::global;
        QVERIFY(form);
        QCOMPARE(FirstForm::creations, 1);
        QVERIFY2(FirstForm::globalWasSet, "the global is set before the creation handler runs");
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->pos(), centred);
    }

    void openingAShownWindowKeepsItsPlace()
    {
        FirstForm* form = FirstForm::global;
        form->move(100, 120);
        forms::openForm(FirstForm::global);
        QCOMPARE(FirstForm::global, form);
        QCOMPARE(FirstForm::creations, 1);
        QVERIFY(form->isVisible());
        QCOMPARE(form->pos(), QPoint(100, 120));
    }

    void closeHidesAndKeepsState()
    {
        FirstForm* form = FirstForm::global;
        form->box->setChecked(true);
        QVERIFY(form->close());
        QVERIFY(form->isHidden());
        QCOMPARE(FirstForm::global, form);
        QVERIFY(destructionOrder.isEmpty());

        forms::openForm(FirstForm::global);
        QCOMPARE(FirstForm::global, form);
        QCOMPARE(FirstForm::creations, 1);
        QVERIFY(form->isVisible());
        QVERIFY(form->box->isChecked());
    }

    void reopenedAfterCloseComesBackCentred()
    {
        FirstForm* form = FirstForm::global;
        form->move(30, 40);
        form->close();
        forms::openForm(FirstForm::global);
        QCOMPARE(form->pos(), centred);
    }

    void openRestoresAMinimisedWindow()
    {
        FirstForm* form = FirstForm::global;
        form->showMinimized();
        forms::openForm(FirstForm::global);
        QVERIFY(!form->isMinimized());
        QVERIFY(form->isVisible());
    }

    void destroyFormsDestroysLastCreatedFirstAndEmptiesGlobals()
    {
        forms::openForm(SecondForm::global);
        forms::destroyForms();
        QCOMPARE(destructionOrder, QStringList({"note 2", "note 1"}));
        QCOMPARE(FirstForm::global, nullptr);
        QCOMPARE(SecondForm::global, nullptr);

        forms::destroyForms(); // nothing left to destroy
        QCOMPARE(destructionOrder.size(), 2);
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
