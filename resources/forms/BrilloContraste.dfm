object Form2: TForm2
  Left = 0
  Top = 0
  Caption = 'Brightness and contrast'
  ClientHeight = 260
  ClientWidth = 420
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Tahoma'
  Position = poScreenCenter
end
