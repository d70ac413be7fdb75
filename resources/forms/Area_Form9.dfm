object Form9: TForm9
  Left = 0
  Top = 0
  Caption = 'Area'
  ClientHeight = 700
  ClientWidth = 1000
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Tahoma'
  Position = poScreenCenter
end
