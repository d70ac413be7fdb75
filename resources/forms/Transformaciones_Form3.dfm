object Form3: TForm3
  Left = 0
  Top = 0
  Caption = 'Transform'
  ClientHeight = 300
  ClientWidth = 360
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Tahoma'
  Position = poScreenCenter
end
