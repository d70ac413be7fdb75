// The Sholl data window: the table of counts per circle band on top, the results below it. The
// state panel Panel1 stays hidden; its controls work unseen.
object Form4: TForm4
  Left = 0
  Top = 0
  Caption = 'Data'
  ClientHeight = 742
  ClientWidth = 888
  Color = clWhite
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Color = clBlack
  Position = poMainFormCenter
  Visible = False
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 888
    Height = 46
    Stretch = True
  end
  object Label14: TLabel
    Left = 12
    Top = 10
    Width = 140
    Height = 24
    Caption = 'Sholl Data'
    Font.Height = -19
    Font.Name = 'Tahoma'
    Font.Color = clNavy
    Font.Style = [fsBold]
    Transparent = True
  end
  object BtnPrint: TButton
    Left = 12
    Top = 54
    Width = 100
    Height = 27
    Caption = 'Print'
  end
  object BtnSalvarLista: TButton
    Left = 118
    Top = 54
    Width = 100
    Height = 27
    Caption = 'Save file'
  end
  object ButtonAbrirLista: TButton
    Left = 224
    Top = 54
    Width = 100
    Height = 27
    Caption = 'Open file'
  end
  object BtnDeleteList: TButton
    Left = 330
    Top = 54
    Width = 100
    Height = 27
    Caption = 'New grid'
  end
  object Button2: TButton
    Left = 436
    Top = 54
    Width = 140
    Height = 27
    Caption = 'Export to Excel'
  end
  object PanelClose: TPanel
    Left = 720
    Top = 50
    Width = 160
    Height = 36
    BevelOuter = bvNone
    Color = clWhite
    object ButtonClose: TButton
      Left = 4
      Top = 4
      Width = 150
      Height = 28
      Caption = 'Close'
    end
  end
  object LabelTitle: TLabel
    Left = 12
    Top = 94
    Width = 84
    Height = 14
    Caption = 'Title              '
  end
  object EditTitle: TEdit
    Left = 100
    Top = 90
    Width = 476
    Height = 21
  end
  object EditFile: TEdit
    Left = 12
    Top = 116
    Width = 564
    Height = 21
    Enabled = False
  end
  object Label18: TLabel
    Left = 12
    Top = 146
    Width = 140
    Height = 14
    Caption = 'Number of labels /circle'
    Font.Style = [fsBold]
  end
  object StringGrid1: TStringGrid
    Left = 12
    Top = 164
    Width = 864
    Height = 262
    ColCount = 10
    RowCount = 2
    FixedRows = 1
    FixedCols = 1
    FixedColor = clSkyBlue
    DefaultColWidth = 64
    DefaultRowHeight = 24
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goEditing, goTabs]
  end
  // Results: seven aligned columns, one per circle, and the total beside the first row, its n under it.
  object LabelCircle1: TLabel
    Left = 176
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 1'
    Font.Style = [fsBold]
  end
  object LabelCircle2: TLabel
    Left = 263
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 2'
    Font.Style = [fsBold]
  end
  object LabelCircle3: TLabel
    Left = 350
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 3'
    Font.Style = [fsBold]
  end
  object LabelCircle4: TLabel
    Left = 437
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 4'
    Font.Style = [fsBold]
  end
  object LabelCircle5: TLabel
    Left = 524
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 5'
    Font.Style = [fsBold]
  end
  object LabelCircle6: TLabel
    Left = 611
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 6'
    Font.Style = [fsBold]
  end
  object LabelCircle7: TLabel
    Left = 698
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Circle 7 or longer'
    Font.Style = [fsBold]
  end
  object LabelTotal: TLabel
    Left = 785
    Top = 432
    Width = 85
    Height = 28
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = 'Total clicks'
    Font.Style = [fsBold]
  end
  object LabelMeanTotal: TLabel
    Left = 12
    Top = 464
    Width = 160
    Height = 40
    AutoSize = False
    WordWrap = True
    Caption = 'Means of total labels in circles/total data'
  end
  object Edit19: TEdit
    Left = 176
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit45: TEdit
    Left = 263
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit46: TEdit
    Left = 350
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit47: TEdit
    Left = 437
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit48: TEdit
    Left = 524
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit49: TEdit
    Left = 611
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit50: TEdit
    Left = 698
    Top = 466
    Width = 85
    Height = 21
  end
  object Edit51: TEdit
    Left = 785
    Top = 466
    Width = 85
    Height = 21
  end
  object LabelRadius: TLabel
    Left = 12
    Top = 506
    Width = 76
    Height = 40
    AutoSize = False
    WordWrap = True
    Caption = 'circle radius'
  end
  object LabelUnits: TLabel
    Left = 92
    Top = 511
    Width = 4
    Height = 14
    Caption = '.'
  end
  object LabelN52: TLabel
    Left = 789
    Top = 511
    Width = 12
    Height = 14
    Caption = 'n:'
  end
  object Edit52: TEdit
    Left = 805
    Top = 508
    Width = 65
    Height = 21
  end
  object Edit31: TEdit
    Left = 176
    Top = 508
    Width = 85
    Height = 21
  end
  object Edit32: TEdit
    Left = 263
    Top = 508
    Width = 85
    Height = 21
  end
  object Edit33: TEdit
    Left = 350
    Top = 508
    Width = 85
    Height = 21
  end
  object Edit34: TEdit
    Left = 437
    Top = 508
    Width = 85
    Height = 21
  end
  object Edit35: TEdit
    Left = 524
    Top = 508
    Width = 85
    Height = 21
  end
  object Edit36: TEdit
    Left = 611
    Top = 508
    Width = 85
    Height = 21
  end
  object Edit37: TEdit
    Left = 698
    Top = 508
    Width = 85
    Height = 21
  end
  object LabelCells: TLabel
    Left = 12
    Top = 548
    Width = 160
    Height = 40
    AutoSize = False
    WordWrap = True
    Caption = 'Number of cells that intersects each circle (n2)'
  end
  object Edit12: TEdit
    Left = 176
    Top = 550
    Width = 85
    Height = 21
  end
  object Edit13: TEdit
    Left = 263
    Top = 550
    Width = 85
    Height = 21
  end
  object Edit14: TEdit
    Left = 350
    Top = 550
    Width = 85
    Height = 21
  end
  object Edit15: TEdit
    Left = 437
    Top = 550
    Width = 85
    Height = 21
  end
  object Edit16: TEdit
    Left = 524
    Top = 550
    Width = 85
    Height = 21
  end
  object Edit17: TEdit
    Left = 611
    Top = 550
    Width = 85
    Height = 21
  end
  object Edit18: TEdit
    Left = 698
    Top = 550
    Width = 85
    Height = 21
  end
  object LabelProportion: TLabel
    Left = 12
    Top = 590
    Width = 160
    Height = 40
    AutoSize = False
    WordWrap = True
    Caption = 'Proportion of cells (%)'
  end
  object Edit1: TEdit
    Left = 176
    Top = 592
    Width = 85
    Height = 21
  end
  object Edit9: TEdit
    Left = 263
    Top = 592
    Width = 85
    Height = 21
  end
  object Edit38: TEdit
    Left = 350
    Top = 592
    Width = 85
    Height = 21
  end
  object Edit39: TEdit
    Left = 437
    Top = 592
    Width = 85
    Height = 21
  end
  object Edit40: TEdit
    Left = 524
    Top = 592
    Width = 85
    Height = 21
  end
  object Edit41: TEdit
    Left = 611
    Top = 592
    Width = 85
    Height = 21
  end
  object Edit42: TEdit
    Left = 698
    Top = 592
    Width = 85
    Height = 21
  end
  object LabelMeanLabels: TLabel
    Left = 12
    Top = 632
    Width = 160
    Height = 40
    AutoSize = False
    WordWrap = True
    Caption = 'Mean number of labels in each circle by n2 intersecting cells'
  end
  object Edit2: TEdit
    Left = 176
    Top = 634
    Width = 85
    Height = 21
  end
  object Edit3: TEdit
    Left = 263
    Top = 634
    Width = 85
    Height = 21
  end
  object Edit4: TEdit
    Left = 350
    Top = 634
    Width = 85
    Height = 21
  end
  object Edit5: TEdit
    Left = 437
    Top = 634
    Width = 85
    Height = 21
  end
  object Edit6: TEdit
    Left = 524
    Top = 634
    Width = 85
    Height = 21
  end
  object Edit7: TEdit
    Left = 611
    Top = 634
    Width = 85
    Height = 21
  end
  object Edit8: TEdit
    Left = 698
    Top = 634
    Width = 85
    Height = 21
  end
  object LabelMaximum: TLabel
    Left = 12
    Top = 679
    Width = 160
    Height = 14
    Caption = 'Mean maximum length is at:'
  end
  object Edit43: TEdit
    Left = 176
    Top = 676
    Width = 125
    Height = 21
  end
  object LabelUnits2: TLabel
    Left = 307
    Top = 679
    Width = 4
    Height = 14
    Caption = '.'
  end
  object LabelN44: TLabel
    Left = 370
    Top = 679
    Width = 12
    Height = 14
    Caption = 'n:'
  end
  object Edit44: TEdit
    Left = 386
    Top = 676
    Width = 60
    Height = 21
  end
  object Panel1: TPanel
    Left = 12
    Top = 164
    Width = 600
    Height = 262
    Visible = False
    object BtnCellSize: TButton
      Left = 8
      Top = 8
      Width = 140
      Height = 25
      Caption = 'BtnCellSize'
      Visible = False
    end
    object BtnMean: TButton
      Left = 156
      Top = 8
      Width = 140
      Height = 25
      Caption = 'Mean '#177' S.D.'
    end
    object BtnCalibration: TButton
      Left = 304
      Top = 8
      Width = 140
      Height = 25
      Caption = 'BtnCalibration'
      Visible = False
    end
    object BtnBorrarData: TButton
      Left = 8
      Top = 38
      Width = 140
      Height = 25
      Caption = 'BtnBorrarData'
    end
    object BtnAbrirData: TButton
      Left = 156
      Top = 38
      Width = 140
      Height = 25
      Caption = 'BtnAbrirData'
    end
    object BtnAbrirFile: TButton
      Left = 304
      Top = 38
      Width = 140
      Height = 25
      Caption = 'BtnAbrirFile'
    end
    object ListBox1: TListBox
      Left = 8
      Top = 70
      Width = 140
      Height = 120
      Visible = False
      Items.Strings = (
        'SHOLL')
    end
    object RBsaved: TRadioButton
      Left = 156
      Top = 70
      Width = 140
      Height = 17
      Caption = 'Saved'
      Checked = True
    end
    object Panel6: TPanel
      Left = 156
      Top = 96
      Width = 430
      Height = 64
      Caption = 'CopyPasteRow'
      Visible = False
      object Edit20: TEdit
        Left = 8
        Top = 8
        Width = 80
        Height = 21
      end
      object Edit21: TEdit
        Left = 92
        Top = 8
        Width = 80
        Height = 21
      end
      object Edit22: TEdit
        Left = 176
        Top = 8
        Width = 80
        Height = 21
      end
      object Edit23: TEdit
        Left = 260
        Top = 8
        Width = 80
        Height = 21
      end
      object Edit24: TEdit
        Left = 344
        Top = 8
        Width = 80
        Height = 21
      end
      object Edit25: TEdit
        Left = 8
        Top = 34
        Width = 80
        Height = 21
      end
      object Edit26: TEdit
        Left = 92
        Top = 34
        Width = 80
        Height = 21
      end
      object Edit27: TEdit
        Left = 176
        Top = 34
        Width = 80
        Height = 21
      end
      object Edit28: TEdit
        Left = 260
        Top = 34
        Width = 80
        Height = 21
      end
    end
    object RichEdit1: TRichEdit
      Left = 8
      Top = 196
      Width = 440
      Height = 60
      Font.Height = -16
      Font.Name = 'Courier New'
      WordWrap = False
      Lines.Strings = (
        '')
      Visible = False
    end
    object Edit10: TEdit
      Left = 456
      Top = 196
      Width = 120
      Height = 21
    end
    object Edit11: TEdit
      Left = 456
      Top = 222
      Width = 120
      Height = 21
    end
  end
  object PopupMenu1: TPopupMenu
    object CopyCell1: TMenuItem
      Caption = 'Copy Cell'
      ShortCut = 'Ctrl+C'
    end
    object PasteCell1: TMenuItem
      Caption = 'Paste Cell'
      ShortCut = 'Ctrl+V'
    end
    object DeleteCell1: TMenuItem
      Caption = 'Delete Cell'
      ShortCut = 'Ctrl+X'
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object CopyRow1: TMenuItem
      Caption = 'Copy Row'
    end
    object PasteRow1: TMenuItem
      Caption = 'Paste Row'
    end
    object DeleteRow1: TMenuItem
      Caption = 'Delete the last row'
    end
  end
  object OpenDialog1: TOpenDialog
    FileName = '*.mvq'
    Filter = 'Morvane files|*.mvq|all|*.*'
    Options = [ofHideReadOnly, ofEnableSizing]
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'mvq'
    Filter = 'Morvane|*mvq'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofEnableSizing]
  end
  object PrintDialog1: TPrintDialog
  end
end
