object Form3: TForm3
  Left = 0
  Top = 0
  BorderIcons = []
  Caption = 'Transform'
  ClientHeight = 349
  ClientWidth = 150
  Color = clWhite
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poDesigned
  object FlipH: TButton
    Left = 0
    Top = 0
    Width = 150
    Height = 25
    Caption = 'Flip Horizontal'
    TabOrder = 0
  end
  object FlipV: TButton
    Left = 0
    Top = 28
    Width = 150
    Height = 25
    Caption = 'Flip Vertical'
    TabOrder = 1
  end
  object Button1: TButton
    Left = 0
    Top = 59
    Width = 150
    Height = 25
    Caption = 'Brillo/Contraste'
    TabOrder = 2
  end
  object Button4: TButton
    Left = 0
    Top = 90
    Width = 150
    Height = 25
    Caption = 'Negative'
    TabOrder = 3
  end
  object Button6: TButton
    Left = 0
    Top = 121
    Width = 150
    Height = 25
    Caption = 'Gray escale'
    TabOrder = 4
  end
  object Button3: TButton
    Left = 0
    Top = 152
    Width = 150
    Height = 25
    Caption = 'Sobel'
    TabOrder = 5
  end
  object Panel11: TPanel
    Left = 54
    Top = 212
    Width = 37
    Height = 45
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 6
    object Image24: TImage
      Left = 0
      Top = 0
      Width = 37
      Height = 45
      Cursor = crHandPoint
      Stretch = True
    end
  end
  object Panel16: TPanel
    Left = 1
    Top = 282
    Width = 149
    Height = 58
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 7
    object Image19: TImage
      Left = 0
      Top = 0
      Width = 149
      Height = 58
      Stretch = True
    end
    object Button2: TButton
      Left = 0
      Top = 0
      Width = 149
      Height = 58
      Caption = 'Close'
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'Tahoma'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
  end
end
