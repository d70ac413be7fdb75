object Form2: TForm2
  Left = 0
  Top = 0
  BorderIcons = []
  Caption = 'Bright & contrast'
  ClientHeight = 112
  ClientWidth = 413
  Color = clWhite
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poMainFormCenter
  object Image23: TImage
    Left = 9
    Top = 16
    Width = 197
    Height = 56
    Stretch = True
  end
  object Image26: TImage
    Left = 212
    Top = 16
    Width = 197
    Height = 56
    Stretch = True
  end
  object Brightness: TLabel
    Left = 64
    Top = 15
    Width = 68
    Height = 19
    Caption = 'Brightness'
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Contrast: TLabel
    Left = 280
    Top = 15
    Width = 57
    Height = 19
    Caption = 'Contrast'
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object ScrollBar1: TScrollBar
    Left = 12
    Top = 36
    Width = 179
    Height = 17
    Max = 255
    Min = -255
    PageSize = 0
    Position = 0
    TabOrder = 0
  end
  object ScrollBar2: TScrollBar
    Left = 216
    Top = 36
    Width = 179
    Height = 17
    Max = 800
    PageSize = 0
    Position = 400
    TabOrder = 1
  end
  object Button2: TButton
    Left = 8
    Top = 78
    Width = 198
    Height = 25
    Caption = 'Cancel'
    TabOrder = 2
  end
  object Button1: TButton
    Left = 212
    Top = 78
    Width = 193
    Height = 25
    Caption = 'OK'
    TabOrder = 3
  end
end
