// The headline and links come from the notice's texts of the state shown;
// only the head images' hover texts belong to the caption table.
#include "update/gui/update_available_content.h"

#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/update_window_strings.h"
#include "language/updater_strings.h"
#include "store/option_records.h"
#include "ui/image_lists.h"
#include "update/update_client.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Builds the notice's panel once, with a fixed size, and refills it whenever Load is called. After
// construction only the hover texts are set; the headline, both links and the line with
// architecture and channel stay blank until Load names a state. Clicks on the head images and on
// the first link leave as signals, so the owner decides what they do, while the second link opens
// the change log directly.
TKvHTMLLabel *LinkLabel(QWidget *Parent, const char *Name) {
  auto *label = new TKvHTMLLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  label->SetHoverStylesEnabled(true);
  label->SetHoverStyleCursor(Qt::PointingHandCursor);
  label->SetStyleOnEnterUnderlined(true);
  label->SetAutoSizeHeight(true);
  return label;
}

} // namespace

TUpdateAvailableContent::TUpdateAvailableContent(QWidget *Parent) : QWidget(Parent) {
  setObjectName(TranslatedWindowName(QStringLiteral("TFormUpdateAvailable")));
  setFixedSize(376, 145);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *head = new QWidget(this);
  // A child widget does not paint its palette's window colour by itself; without this the white
  // set below would not show.
  head->setAutoFillBackground(true);
  QPalette white = head->palette();
  white.setColor(QPalette::Window, Qt::white);
  head->setPalette(white);
  head->setFixedHeight(48);
  auto *headLayout = new QHBoxLayout(head);
  Image1 = new QLabel(head);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(32, 32));
  Label1 = new QLabel(head);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Image2 = new QLabel(head);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
  InfoWindowCloseImage = new QLabel(head);
  InfoWindowCloseImage->setObjectName(QStringLiteral("InfoWindowCloseImage"));
  InfoWindowCloseImage->setPixmap(
      style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16, 16));
  for (QLabel *image : {Image2, InfoWindowCloseImage}) {
    image->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter has to watch both images for the mouse.
    image->installEventFilter(this);
  }
  headLayout->addWidget(Image1);
  headLayout->addWidget(Label1, 1);
  headLayout->addWidget(Image2, 0, Qt::AlignTop);
  headLayout->addWidget(InfoWindowCloseImage, 0, Qt::AlignTop);
  layout->addWidget(head);

  auto *body = new QVBoxLayout;
  body->setContentsMargins(12, 6, 12, 6);
  KvLabel1 = LinkLabel(this, "KvLabel1");
  KvLabel2 = LinkLabel(this, "KvLabel2");
  Label2 = new TKvHTMLLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->SetTextAlignment(taRightJustify);
  body->addWidget(KvLabel1);
  body->addWidget(KvLabel2);
  // The spare height goes here, which keeps the architecture and channel line at the bottom edge.
  body->addStretch(1);
  body->addWidget(Label2);
  layout->addLayout(body);

  connect(KvLabel1, &TKvHTMLLabel::Clicked, this, &TUpdateAvailableContent::UpdateRequested);
  connect(KvLabel2, &TKvHTMLLabel::Clicked, this, [] { OpenChangelog(); });
  // Must come after both head images exist, as it writes to them.
  ApplyTexts();
}

void TUpdateAvailableContent::ApplyTexts() {
  const auto texts = FormUpdateAvailableStrings();
  Image2->setToolTip(texts->Image2);
  InfoWindowCloseImage->setToolTip(texts->InfoWindowCloseImage);
}

void TUpdateAvailableContent::Load(int State) {
  FState = State;
  // The read below takes neither language nor state, so the texts for both have to be loaded
  // first.
  LoadUpdateInfoWindowStrings(static_cast<int>(GeneralOptions.FLanguage), State);
  const auto notice = UpdateInfoWindowStrings();
  Label1->setText(notice->Caption);
  KvLabel1->SetCaption(notice->InstallUpdatesNow);
  KvLabel2->SetCaption(notice->ShowUpdateInfo);
  const auto general = GeneralStrings();
  // The stored index is forced into the two list entries: -1 becomes 0 and 5 becomes 1.
  const int architecture = qBound(0, UpdateOptions.FAppArchitectureIndex, 1);
  // Each channel other than ucPreview is shown as entry 0.
  const int channel = UpdateOptions.FAppUpdateChannel == ucPreview ? 1 : 0;
  Label2->SetCaption(QStringLiteral("<b><fc:clGreen>") + general->ArchitectureList[architecture] +
                     QStringLiteral(", ") + general->UpdateChannelList[channel] +
                     QStringLiteral("</fc></b>"));
  // The hover texts are set again because the language may have changed since construction.
  ApplyTexts();
}

// Turns a left-button release on a head image into its signal and swallows the event. Other
// buttons, and other watched objects, go on to QWidget.
bool TUpdateAvailableContent::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
    if (Watched == Image2) {
      emit OptionsRequested();
      return true;
    }
    if (Watched == InfoWindowCloseImage) {
      emit CloseRequested();
      return true;
    }
  }
  return QWidget::eventFilter(Watched, Event);
}
