object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Sholl Method'
  ClientHeight = 700
  ClientWidth = 1000
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Tahoma'
  Position = poScreenCenter
end
