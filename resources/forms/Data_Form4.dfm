object Form4: TForm4
  Left = 0
  Top = 0
  Caption = 'Sholl data'
  ClientHeight = 400
  ClientWidth = 900
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Tahoma'
  Position = poScreenCenter
end
