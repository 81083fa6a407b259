#include "app/game/tips/tips_ui.h"

namespace ProjectApp {

void TipsUI::OnOpen(const Payload& text) {
  const std::string* line = text.TryAs<std::string>();
  ui->com_tipContent->text_content->SetText(line ? *line : "");
  ui->com_tipContent->tra_rise->Play({this, &TipsUI::CtrlCloseUI});
}

}  // namespace ProjectApp
