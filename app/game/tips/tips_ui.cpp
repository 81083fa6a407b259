#include "app/game/tips/tips_ui.h"

namespace ProjectApp {

void TipsUI::OnOpen(const Payload& text) {
  if (!text_content) return;
  const std::string* line = text.TryAs<std::string>();
  text_content->SetText(line ? *line : "");
  if (tra_rise) tra_rise->Play({this, &TipsUI::CtrlCloseUI});
}

void TipsUIRealize::OnBind() {
  text_content = ui->com_tipContent->text_content;
  tra_rise = ui->com_tipContent->tra_rise;
}

}  // namespace ProjectApp
